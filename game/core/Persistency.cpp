/*
 * Awake destroys the object when isStarted is already set; Start preserves its object and sets
 * that flag.
 */
#include "game/core/Persistency.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace zunko
{

void Persistency::Awake()
{
    if (isStarted)
        engine::Destroy(&GetGameObject());
}

void Persistency::Start()
{
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    isStarted = true;
}

} // namespace zunko
