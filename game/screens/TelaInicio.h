#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// The start screen's set-up: no droppings left in the yard, the home button shown, and the saved mute
/// state applied to the whole game's volume.
class TelaInicio : public engine::Behaviour<TelaInicio>
{
public:
    void Start() override;
};

} // namespace zunko
