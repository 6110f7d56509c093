#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace zunko
{

inline const std::string nomeCenaInicio = "Inicio";
inline const std::string caminhoCenaInicio = "Assets/_Scenes/Inicio.cena";

/// The start screen: title, play button (to the pet's screen), mute button; the home link is the
/// persistent scene's home button.
void MontarCenaInicio(engine::Scene& scene);

} // namespace zunko
