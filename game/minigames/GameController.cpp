#include "game/minigames/GameController.h"

#include "engine/Engine.h"
#include "engine/core/Handle.h"

namespace zunko
{
namespace
{
/// The run's one controller slot: the last one created wins.
struct ControladorDaRodada
{
    engine::Handle<GameController> controller;
};
} // namespace

GameController* GameController::FindMe()
{
    return engine::Engine::Current().RunData<ControladorDaRodada>().controller.Get();
}

void GameController::Awake()
{
    engine::Engine::Current().RunData<ControladorDaRodada>().controller = this;
    Init();
}

} // namespace zunko
