#pragma once

#include "engine/scene/Scene.h"

namespace zunko
{

/// The runner's screen ("Corrida"): its world, the coin counter, the result pop-up and the instruction panel.
void MontarCenaCorrida(engine::Scene& scene);
/// The flap game's screen ("FlipDog"), the same way.
void MontarCenaFlipDog(engine::Scene& scene);
void RegistrarCenasEsportes(engine::SceneCatalogue& catalogue);

} // namespace zunko
