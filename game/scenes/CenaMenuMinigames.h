#pragma once

#include "engine/scene/Scene.h"

namespace zunko
{

class ComponentePainel;

/// The pet's screen's way into the minigames: a ball in the bottom-left corner that opens a menu of the
/// three games. `energia` is the energy gauge the menu pulses when the pet is too tired.
void MontarMenuMinigames(engine::Scene& scene, ComponentePainel* energia);

} // namespace zunko
