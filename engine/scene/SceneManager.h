#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <string>

namespace engine
{

/// The game's view of scene loading, on the running engine. Loads and unloads take effect at the end of
/// the frame; a loaded scene's components start on its first frame.
class SceneManager
{
public:
    using LoadedCallback = std::function<void(Scene&, LoadSceneMode)>;

    static void LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::SINGLE);
    static void LoadSceneAdditive(const std::string& nameOrPath)
    {
        LoadScene(nameOrPath, LoadSceneMode::ADDITIVE);
    }
    static void UnloadSceneAsync(const std::string& nameOrPath);
    /// Loaded (or about to be) scene by name or path.
    static Scene* GetScene(const std::string& nameOrPath);
    static bool IsLoaded(const std::string& nameOrPath);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene& scene);
    static std::vector<Scene*> LoadedScenes();

    /// Notified after a scene was built and its components woke. Returns an id for Unsubscribe.
    static int SubscribeLoaded(LoadedCallback callback);
    static void UnsubscribeLoaded(int id);

    /// Moves a root object into the scene that is never unloaded.
    static void DontDestroyOnLoad(GameObject& object);

    static SceneCatalogue& Catalogue();
};

} // namespace engine
