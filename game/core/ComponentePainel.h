#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace zunko
{

class StatusBar;

/// One gauge of the status panel: its liquid and its pulse ("gatilho_status_up" on its animator).
class ComponentePainel : public engine::Behaviour<ComponentePainel>
{
public:
    engine::Handle<StatusBar> liquidoBar;

    /// Shows a need value (0 to 100; other values are ignored) and pulses when it went up.
    void SetValue(float newValue);
    /// The level shown, 0 to 100.
    float GetPercentage() const;
    void AnimaStatus();
};

} // namespace zunko
