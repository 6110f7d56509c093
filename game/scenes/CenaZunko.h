#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace zunko
{

/// The pet's main screen.
inline const std::string nomeCenaZunko = "Zunko";
inline const std::string caminhoCenaZunko = "Assets/_Scenes/Zunko.cena";

/// Builds the pet's screen: composer, status model, the puppy, the yard and bath objects, the sleeping
/// doghouse, the status panel with its balloons. Started alone (no camera yet), it also builds the camera,
/// the backyard and the message panel it needs.
void MontarCenaZunko(engine::Scene& scene);

/// Registers the screen under its name and path.
void RegistrarCenaZunko(engine::SceneCatalogue& catalogue);

} // namespace zunko
