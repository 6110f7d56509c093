#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace zunko
{

inline const std::string nomeCenaLoja = "Loja";
inline const std::string caminhoCenaLoja = "Assets/_Scenes/Loja.cena";

/// The shop pop-up: the panel with its enter and leave animations, the dragged list of sections and tiles,
/// and the tile templates the shop copies.
void MontarCenaLoja(engine::Scene& scene);

} // namespace zunko
