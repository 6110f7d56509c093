#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace zunko
{

inline const std::string nomeCenaParental = "Parental";
inline const std::string caminhoCenaParental = "Assets/_Scenes/Parental.cena";

/// The parental gate, a main screen of its own: a multiplication for an adult, the five choices, and the
/// back button of the navigation. The start screen's magazine button opens it.
void MontarCenaParental(engine::Scene& scene);

} // namespace zunko
