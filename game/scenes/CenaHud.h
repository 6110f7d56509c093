#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace zunko
{

inline const std::string nomeCenaHud = "Hud";
inline const std::string caminhoCenaHud = "Assets/_Scenes/Hud.cena";

/// Builds the coin counter and the shop button. Load it after the pet's screen: the counter reads the
/// wallet the status model initialises on the first run.
void MontarCenaHud(engine::Scene& scene);
void RegistrarCenaHud(engine::SceneCatalogue& catalogue);

} // namespace zunko
