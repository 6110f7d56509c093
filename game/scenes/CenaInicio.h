#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace zunko
{

inline const std::string nomeCenaInicio = "Inicio";
inline const std::string caminhoCenaInicio = "Assets/_Scenes/Inicio.cena";

/// The start screen: title, play button (to the pet's screen), mute button, and the magazine button (to the
/// parental gate, shown only when the magazine's address is configured); the home link is the persistent
/// scene's home button.
void MontarCenaInicio(engine::Scene& scene);

} // namespace zunko
