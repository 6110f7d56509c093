/*
 * Static front for the current engine: calls are passed on to Engine::Current(), so scene state
 * lives there and nothing is kept here. Loads and unloads are only queued, so callers can't count
 * on the result when the call returns.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"

namespace engine
{

void SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode)
{
    Engine::Current().QueueLoad(nameOrPath, mode);
}

void SceneManager::UnloadSceneAsync(const std::string& nameOrPath)
{
    Engine::Current().QueueUnload(nameOrPath);
}

Scene* SceneManager::GetScene(const std::string& nameOrPath)
{
    return Engine::Current().FindScene(nameOrPath);
}

bool SceneManager::IsLoaded(const std::string& nameOrPath)
{
    // A scene may be found before its load is complete, so the flag is checked too.
    Scene* s = GetScene(nameOrPath);
    return s && s->IsLoaded();
}

Scene* SceneManager::GetActiveScene()
{
    return Engine::Current().ActiveScene();
}

void SceneManager::SetActiveScene(Scene& scene)
{
    Engine::Current().SetActiveScene(scene);
}

std::vector<Scene*> SceneManager::LoadedScenes()
{
    return Engine::Current().LoadedScenes();
}

int SceneManager::SubscribeLoaded(LoadedCallback callback)
{
    return Engine::Current().SubscribeLoaded(std::move(callback));
}

void SceneManager::UnsubscribeLoaded(int id)
{
    // Tolerates a missing engine, so a subscriber may still unsubscribe after it is gone.
    if (Engine::HasCurrent())
        Engine::Current().UnsubscribeLoaded(id);
}

void SceneManager::DontDestroyOnLoad(GameObject& object)
{
    GameObject* root = &object;
    // Ownership sits with the root, so the whole tree containing the object moves, not the object
    // alone.
    while (root->Parent())
        root = root->Parent();
    Scene& persistent = Engine::Current().PersistentScene();
    if (root->GetScene() == &persistent)
        return;
    Engine::Current().MoveToScene(*root, persistent);
}

SceneCatalogue& SceneManager::Catalogue()
{
    return Engine::Current().Catalogue();
}

} // namespace engine
