#pragma once

#include "engine/core/Handle.h"
#include "engine/render/BlurEffect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace zunko
{

/// Deepens the main camera's blur one iteration every `speedFade` seconds up to `maxBlur`, or takes it
/// away at once.
class FadeBlur : public engine::Behaviour<FadeBlur>
{
public:
    int maxBlur = 2;
    /// Seconds per step (game time).
    float speedFade = 1.0f;
    /// The camera's blur effect once found.
    engine::Handle<engine::BlurEffect> blur;

    engine::Routine EfeitoBlur(bool ativaBlur);
    void AnimaBlur();
    /// Starts EfeitoBlur on this component.
    void Blur(bool ativaBlur);
};

} // namespace zunko
