#pragma once

#include "engine/scene/Scene.h"

namespace zunko
{

/// The memory game's screen: nine holes in a dig site, the puppy, three lives, the coin counter, the
/// instruction panel and the result pop-up.
void MontarCenaMemoria(engine::Scene& scene);
void RegistrarCenaMemoria(engine::SceneCatalogue& catalogue);

} // namespace zunko
