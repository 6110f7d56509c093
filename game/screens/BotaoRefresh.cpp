/*
 * Unloads and reloads the given scene with isRecomeco raised first, so the reloaded scene can
 * recognise a restart; Init lowers it again.
 */
#include "game/screens/BotaoRefresh.h"

#include "engine/scene/SceneManager.h"

namespace zunko
{

void BotaoRefresh::Init()
{
    isRecomeco = false;
}

void BotaoRefresh::ActionFinishClique()
{
    isRecomeco = true;
    engine::SceneManager::UnloadSceneAsync(scene);
    engine::SceneManager::LoadSceneAdditive(scene);
    ClickBounce::isBloqueado = false;
}

} // namespace zunko
