#pragma once

#include "engine/Module.h"
#include "engine/core/Error.h"
#include "engine/input/PointerEvent.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine
{

/// The running game world: scenes, routines, the input queue and the frame order. One at a time;
/// Engine::Current() reaches it.
class Engine
{
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    /// One logical step of Time::FixedStep.
    void Step();
    void Draw();

    /// The application went to the background (true) or came back (false).
    void SendPause(bool paused);
    /// OnApplicationQuit on every component, then quit listeners (the store commits).
    void SendQuit();
    /// Destroys every scene (OnDestroy runs with IsQuitting() true when after SendQuit).
    void Shutdown();
    bool IsQuitting() const { return quitting; }
    bool IsPaused() const { return paused; }
    /// The game asked to quit (Application::Quit); the platform loop ends the run.
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }

    /// The module table, built once by engine::Boot in its fixed order (see Boot.h). Each module's Run is
    /// called in the phases it declares, by (phase, order, position in the table).
    void AddModule(std::shared_ptr<Module> module);
    /// The module of type T, or nullptr when the table has none.
    template <class T>
    T* FindModule() const
    {
        for (const auto& m : modules)
            if (auto* t = dynamic_cast<T*>(m.get()))
                return t;
        return nullptr;
    }
    /// The module of type T; throws when the engine was not booted with one.
    template <class T>
    T& GetModule() const
    {
        if (T* t = FindModule<T>())
            return *t;
        throw Error(std::string("Módulo do motor ausente: ") + typeid(T).name());
    }
    /// For components that keep a weak reference to their module.
    template <class T>
    std::shared_ptr<T> SharedModule() const
    {
        for (const auto& m : modules)
            if (auto t = std::dynamic_pointer_cast<T>(m))
                return t;
        return nullptr;
    }

    // Input: the platform and scripts push, the input module drains at the INPUT phase.
    void PushInput(const InputEvent& event) { inputQueue.push_back(event); }
    /// Moves the queued events into `into` (emptied first); swapping keeps both queues' memory, so a frame
    /// without input allocates nothing.
    void DrainInput(std::deque<InputEvent>& into)
    {
        into.clear();
        into.swap(inputQueue);
    }

    RoutineRunner& Routines() { return routines; }
    SceneCatalogue& Catalogue() { return catalogue; }

    // Scenes (SceneManager forwards here).
    void QueueLoad(const std::string& nameOrPath, LoadSceneMode mode);
    void QueueUnload(const std::string& nameOrPath);
    /// Loads now, outside a frame (start-up and tests).
    Scene& LoadNow(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::ADDITIVE);
    Scene* FindScene(const std::string& nameOrPath) const;
    /// Scene loads or unloads queued for the next flush.
    bool ScenesPending() const { return !pendingScenes.empty(); }
    Scene* ActiveScene() const { return active; }
    void SetActiveScene(Scene& scene) { active = &scene; }
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() { return *persistent; }
    void MoveToScene(GameObject& root, Scene& to);
    int SubscribeLoaded(SceneManager::LoadedCallback callback);
    void UnsubscribeLoaded(int id);

    /// Brings a hierarchy to life now (Awake, OnEnable): a scene after its build, an object activated.
    void ComeToLife(GameObject& object);
    /// A new object or component in a loaded scene: comes to life at the frame's flush when asked during a
    /// frame or any engine callback, at once when asked from outside (set-up code, tests).
    void RequestBirth(GameObject& object);
    /// Destroy queues here: retired at the frame's flush.
    void QueueDeath(Object& target);
    void DestroyLater(GameObject& object, float seconds);
    /// The frame's one flush point: due delayed destroys, the death queue drained until empty, queued scene
    /// unloads and loads, the births waiting so far, then the deaths those asked for.
    void Flush();
    /// Calls f on every object of every scene, parents first.
    template <class F>
    void ForEachObject(F&& f) const
    {
        for (std::size_t s = 0; s < scenes.size(); ++s)
        {
            Scene& scene = *scenes[s];
            for (std::size_t i = 0; i < scene.roots.size(); ++i)
                scene.roots[i]->ForEachInHierarchy(f);
        }
    }

    /// Changes whenever the object tree changes shape (scenes, roots, children, components, their order) or
    /// any state that decides who is updated (activation, enabling, waking, destroy marks), and when a body
    /// joins or leaves the physics world: a cache keyed on it is exact.
    std::uint64_t StructureVersion() const { return structureVersion; }
    void TouchStructure() { ++structureVersion; }
    /// TouchStructure on the running engine, if any.
    static void TouchCurrentStructure()
    {
        if (current)
            ++current->structureVersion;
    }

    /// State of this run owned by the engine: made on first use, destroyed with the engine after every scene
    /// (in reverse order of creation). A new engine is a new run, so nothing needs resetting by hand.
    template <class T>
    T& RunData()
    {
        for (auto& slot : runData)
            if (*slot.type == typeid(T))
                return *static_cast<T*>(slot.value.get());
        auto owned =
            std::unique_ptr<void, void (*)(void*)>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T& made = *static_cast<T*>(owned.get());
        runData.push_back(RunDataSlot{&typeid(T), std::move(owned)});
        return made;
    }

    /// Runs f, logging and swallowing any exception: an error ends only the callback it arose in.
    template <class F>
    static void Guard(const char* where, const Component* component, F&& f)
    {
        // A template rather than a std::function: the engine guards every Update of every frame.
        CallScope inCall;
        try
        {
            f();
        }
        catch (...)
        {
            ReportError(where, component);
        }
    }

private:
    /// Counts the engine's calls in progress: a birth asked for inside one waits for the flush.
    struct CallScope
    {
        CallScope() : engine(current)
        {
            if (engine)
                ++engine->dispatchDepth;
        }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
        ~CallScope()
        {
            if (engine)
                --engine->dispatchDepth;
        }
        Engine* engine;
    };
    /// Logs the exception being handled.
    static void ReportError(const char* where, const Component* component) noexcept;
    struct PendingScene
    {
        bool load;
        std::string nameOrPath;
        LoadSceneMode mode;
    };
    struct RunDataSlot
    {
        const std::type_info* type;
        std::unique_ptr<void, void (*)(void*)> value;
    };
    void RunHooks(Phase phase);
    void RebuildUpdateList();
    std::vector<Handle<Component>> AwakeEnabledComponents() const;
    void StartAndUpdate();
    void ApplyPendingScenes();
    Scene& Build(const SceneCatalogue::Entry& entry, LoadSceneMode mode);
    void UnloadScene(Scene& scene);
    void DrainDeaths();
    void BringBirthsToLife();
    /// The one retire function: OnDisable and OnDestroy (children first, last component first), routines
    /// stopped, then the component or object is freed.
    void Retire(Object& target);
    void SayGoodbye(GameObject& object);
    void SayGoodbye(Component& component);
    static inline Engine* current = nullptr;

    SceneCatalogue catalogue;
    RoutineRunner routines;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* persistent = nullptr;
    Scene* active = nullptr;
    std::vector<PendingScene> pendingScenes;
    std::deque<InputEvent> inputQueue;
    std::vector<std::pair<Handle<GameObject>, double>> delayedDestroys;
    std::deque<Handle<Object>> deaths;
    std::vector<Handle<GameObject>> births;
    int dispatchDepth = 0;
    std::uint64_t structureVersion = 1;
    /// Every awake, enabled component of an active object not marked for destruction, in the order of a
    /// walk of the scenes (parents first, components in order), as of updateListVersion.
    std::vector<std::pair<Component*, Handle<Component>>> updateList;
    std::uint64_t updateListVersion = 0;

    int nextId = 1;
    std::vector<std::shared_ptr<Module>> modules;
    /// Every module's slots in running order.
    std::vector<std::pair<Module::Slot, Module*>> schedule;
    std::map<int, SceneManager::LoadedCallback> loadedCallbacks;

    std::vector<RunDataSlot> runData;

    bool quitting = false;
    bool paused = false;
    bool quitRequested = false;
    bool shutDown = false;
};

/// What the game may ask of the application.
class Application
{
public:
    static void Quit();
    static bool IsQuitting();
};

} // namespace engine
