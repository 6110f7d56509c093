#pragma once

#include "engine/GameSettings.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace zunko
{

/// Registers every scene of the game by name and path. A new catalogue is a new run: the screen loader's
/// back stack and the run-wide flags start afresh.
void RegistrarCenas(engine::SceneCatalogue& catalogue);

/// What the engine must know of this game at boot: the save's file, the data folder, the reminder
/// companion and the drawing layers.
engine::GameSettings ConfiguracaoDoJogo();
/// The scenes a run can start from: the main screens. The others are pop-ups or parts of a screen.
const std::vector<std::string>& CenasIniciais();
/// Throws engine::Error naming the scenes that can start a run when `nome` is not one of them.
void ChecarCenaInicial(const std::string& nome);

} // namespace zunko
