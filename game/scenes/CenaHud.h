#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace zunko
{

class PlacarMoedas;

inline const std::string nomeCenaHud = "Hud";
inline const std::string caminhoCenaHud = "Assets/_Scenes/Hud.cena";

/// Builds the coin counter and the shop button. Load it after the pet's screen: the counter reads the
/// wallet the status model initialises on the first run.
void MontarCenaHud(engine::Scene& scene);
/// The coin counter in the top-left corner of `canvas` (also on the minigame screens).
PlacarMoedas& MontarPlacarMoedas(engine::GameObject& canvas);
void RegistrarCenaHud(engine::SceneCatalogue& catalogue);

} // namespace zunko
