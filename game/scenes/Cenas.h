#pragma once

#include "engine/scene/Scene.h"

namespace zunko
{

/// Registers every scene of the game by name and path. A new catalogue is a new run: the screen loader's
/// back stack and the run-wide flags start afresh.
void RegistrarCenas(engine::SceneCatalogue& catalogue);

} // namespace zunko
