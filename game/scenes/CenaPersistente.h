#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace zunko
{

inline const std::string nomeCenaPersistente = "PersistentScene";

/// The scene loaded once for the whole run: the main camera, the sound manager, the long-lived background,
/// the navigation buttons (home / back) and the message panel.
void MontarCenaPersistente(engine::Scene& scene);

} // namespace zunko
