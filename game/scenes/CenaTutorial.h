#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace zunko
{

inline const std::string nomeCenaTutorial = "Tutorial";
inline const std::string caminhoCenaTutorial = "Assets/_Scenes/Tutorial.cena";

/// The first-run tutorial laid over the pet's screen: the steps in the order of the care actions, an
/// arrow per step, and a grid of blocking overlays of which each step lifts the cells over its target.
void MontarCenaTutorial(engine::Scene& scene);

} // namespace zunko
