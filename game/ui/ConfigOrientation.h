#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// Keeps the game landscape (right-hand variant): no rotation to portrait. On a desktop a window made
/// taller than wide shows the landscape picture letterboxed.
class ConfigOrientation : public engine::Behaviour<ConfigOrientation>
{
public:
    void Awake() override;
};

} // namespace zunko
