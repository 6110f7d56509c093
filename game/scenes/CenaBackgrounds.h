#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace engine
{
class GameObject;
}

namespace zunko
{

inline const std::string nomeCenaBackgrounds = "Backgrounds";
inline const std::string caminhoCenaBackgrounds = "Assets/_Scenes/Backgrounds.cena";

/// Builds the environments: the background strip (backyard, kitchen, pet shop) with its ambient, music and
/// sleeping sounds, the environment manager and selector, the item carousel, the sleep transition overlay
/// and the catalogue's resources.
void MontarCenaBackgrounds(engine::Scene& scene);
void RegistrarCenaBackgrounds(engine::SceneCatalogue& catalogue);

/// The catalogue's resources (pictures, colours, drag sounds) on `objeto`.
void AdicionaResources(engine::GameObject& objeto);

} // namespace zunko
