/*
 * Runs the game's objects from birth to removal, one frame at a time. A step advances the clock,
 * passes through the modules' hooks, Start and Update and the routines, and then flushes.
 * Destructions, scene changes and births asked for during a frame wait in queues for that flush,
 * so objects are not removed under a running callback. Handles stand in for raw pointers wherever
 * a callback may remove what comes next. A structure version tells the update list when it is out
 * of date. Pause, quit and shutdown place the components' callbacks between two rounds of module
 * calls or before a last one, so the modules can commit what the components wrote.
 */
#include "engine/Engine.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine
{
namespace
{
// Dereferencing inside typeid gives the most derived type of a polymorphic component. If
// demangling fails the raw name is used, and the text is copied into the string before the buffer
// is freed.
std::string TypeName(const Component* component)
{
    if (!component)
        return "";
    const char* mangled = typeid(*component).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}
} // namespace

Engine::Engine()
{
    current = this;
    Time::Reset();
    scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", "DontDestroyOnLoad"));
    persistent = scenes.back().get();
    persistent->loaded = true;
}

Engine::~Engine()
{
    Shutdown();
    scenes.clear();
    // Modules and run data go after every object, last made first.
    schedule.clear();
    // The schedule holds raw pointers to the modules, so it is emptied before they go. Popping
    // from the back fixes the order, which a plain clear() would not promise.
    while (!modules.empty())
        modules.pop_back();
    while (!runData.empty())
        runData.pop_back();
    // An engine made later has already taken over current, and the death of an older one must not
    // clear it.
    if (current == this)
        current = nullptr;
}

Engine& Engine::Current()
{
    if (!current)
        throw Error("Nenhum motor em execução");
    return *current;
}

bool Engine::HasCurrent()
{
    return current != nullptr;
}

// Call it only from inside a catch block: the bare throw raises the exception being handled again
// to learn its type, and with none in flight it would end the program.
void Engine::ReportError(const char* where, const Component* component) noexcept
{
    try
    {
        try
        {
            throw;
        }
        catch (const std::exception& e)
        {
            std::string who = component ? TypeName(component) + "::" : std::string();
            Log::Error(who + where + ": " + e.what());
        }
        catch (...)
        {
            Log::Error(std::string(where) + ": erro desconhecido");
        }
    }
    catch (...)
    {
        // Out of memory while logging: the callback still ends here.
    }
}

// The flush comes before END_OF_FRAME, so modules in that phase find the frame's deaths, scene
// changes and births already applied. Drawing is not part of a step.
void Engine::Step()
{
    CallScope inFrame;
    Time::Advance();
    RunHooks(Phase::INPUT);
    StartAndUpdate();
    RunHooks(Phase::PHYSICS);
    routines.Tick();
    RunHooks(Phase::ANIMATION);
    Flush();
    RunHooks(Phase::END_OF_FRAME);
}

// Expired timers feed the death queue, so they come first. Births follow the scene changes, and
// the second drain takes what Awake, OnEnable or a scene callback destroyed, which would otherwise
// last until the next frame.
void Engine::Flush()
{
    if (delayedDestroys.empty() && deaths.empty() && pendingScenes.empty() && births.empty())
        return; // the usual frame: nothing marked, nothing queued
    for (auto it = delayedDestroys.begin(); it != delayedDestroys.end();)
    {
        GameObject* o = it->first.Get();
        if (!o)
            it = delayedDestroys.erase(it);
        else if (Time::Now() + 1e-9 >= it->second)
        {
            // The small margin absorbs rounding in summed frame times: an object due at 2.0 goes
            // when the clock reads 1.9999999995 instead of living one more frame.
            Destroy(o);
            it = delayedDestroys.erase(it);
        }
        else
            ++it;
    }
    DrainDeaths();
    ApplyPendingScenes();
    BringBirthsToLife();
    DrainDeaths();
}

// Outside any dispatch the object wakes before this returns; during one it waits for the flush, so
// no Awake runs in the middle of another callback.
void Engine::RequestBirth(GameObject& object)
{
    if (dispatchDepth == 0)
        ComeToLife(object);
    else
        births.emplace_back(&object);
}

void Engine::BringBirthsToLife()
{
    // Only the births listed so far: those their Awake and OnEnable ask for wait for the next flush, so a
    // component that makes objects whenever it wakes makes one generation per frame, never an endless flush.
    auto born = std::exchange(births, {});
    // An object whose scene is still being built is passed over, because Build wakes the scene's
    // roots itself once the builder is done.
    for (auto& h : born)
        if (GameObject* o = h.Get(); o && o->scene && o->scene->IsLoaded())
            ComeToLife(*o);
}

void Engine::QueueDeath(Object& target)
{
    deaths.emplace_back(&target);
}

void Engine::DrainDeaths()
{
    // Ends: a callback runs only for a component that was alive when the drain began and is retired once;
    // objects born meanwhile have not woken, so retiring them calls nothing.
    while (!deaths.empty())
    {
        // The entry leaves the queue before its callbacks run, since they may queue more deaths or
        // drain the queue themselves. A target queued twice, or already gone with its parent,
        // gives an empty handle.
        Handle<Object> next = deaths.front();
        deaths.pop_front();
        if (Object* target = next.Get())
            Retire(*target);
    }
}

// Routines stop first, so none resumes on a component that has said goodbye. OnDisable answers
// only an earlier OnEnable, and OnDestroy only an earlier Awake. The flags change before the
// calls, so coming back here from a callback does not repeat them.
void Engine::SayGoodbye(Component& c)
{
    routines.StopAll(c);
    Component* p = &c;
    if (c.enabledCalled)
    {
        c.enabledCalled = false;
        Guard("OnDisable", p, [p] { p->OnDisable(); });
    }
    if (c.awoken && !c.goodbyeSaid)
    {
        c.goodbyeSaid = true;
        Guard("OnDestroy", p, [p] { p->OnDestroy(); });
    }
}

void Engine::SayGoodbye(GameObject& object)
{
    // Handles: a callback may move or add children; each is told once (goodbyeSaid).
    std::vector<Handle<GameObject>> children;
    for (auto& child : object.children)
        children.emplace_back(child.get());
    // A child that a callback has moved to another parent is no longer part of this removal and is
    // left alone.
    for (auto& h : children)
        if (GameObject* child = h.Get(); child && child->parent == &object)
            SayGoodbye(*child);
    std::vector<Handle<Component>> components;
    for (auto& c : object.components)
        components.emplace_back(c.get());
    // Components go in reverse order, after the children. The test precedes the decrement, so the
    // unsigned index is safe to count down: three components give 2, 1, 0, and none gives no pass.
    for (std::size_t i = components.size(); i-- > 0;)
        if (Component* c = components[i].Get())
            SayGoodbye(*c);
}

// Callbacks run while the target is still in its owner's list; only then is it erased, which frees
// it. The handle is checked in between, because a callback may already have removed the target.
void Engine::Retire(Object& target)
{
    // The version changes before the callbacks, so an update pass in progress stops trusting its
    // raw pointers; it changes again after the removal.
    TouchStructure();
    if (auto* c = dynamic_cast<Component*>(&target))
    {
        Handle<Component> still(c);
        SayGoodbye(*c);
        if (still && c->owner)
        {
            auto& list = c->owner->components;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end())
                list.erase(it);
        }
        TouchStructure();
        return;
    }
    auto* o = dynamic_cast<GameObject*>(&target);
    if (!o)
        return;
    Handle<GameObject> still(o);
    SayGoodbye(*o);
    if (!still)
        return;
    if (o->parent)
    {
        auto& list = o->parent->children;
        auto it = std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; });
        if (it != list.end())
            list.erase(it);
    }
    else if (o->scene)
    {
        // A root belongs to its scene, not to a parent: Release hands over the ownership and reset
        // ends the object here.
        o->scene->Release(*o).reset();
    }
    TouchStructure();
}

void Engine::Draw()
{
    RunHooks(Phase::DRAW);
}

void Engine::RunHooks(Phase phase)
{
    for (auto& entry : schedule)
        if (entry.first.phase == phase)
        {
            Module* m = entry.second;
            Guard(phase == Phase::DRAW ? "Draw" : "frame", nullptr, [m, phase] { m->Run(phase); });
        }
}

void Engine::AddModule(std::shared_ptr<Module> module)
{
    Module* m = module.get();
    modules.push_back(std::move(module));
    for (const Module::Slot& slot : m->Slots())
    {
        // Inserting before the first later slot keeps the schedule sorted by phase, then order,
        // with ties in the order of installation. In one phase holding 0 and 100, a new 50 lands
        // between them and a second 0 after the first.
        auto at = std::find_if(schedule.begin(), schedule.end(),
                               [&](const auto& s) {
                                   return s.first.phase > slot.phase ||
                                          (s.first.phase == slot.phase && s.first.order > slot.order);
                               });
        schedule.insert(at, {slot, m});
    }
}

void Engine::RebuildUpdateList()
{
    updateList.clear();
    ForEachObject(
        [this](GameObject& o)
        {
            // Components not yet started are listed too, since StartAndUpdate calls Start from
            // this same list.
            if (!o.ActiveInHierarchy() || o.destroyMarked)
                return;
            for (auto& c : o.components)
                if (c->enabled && c->awoken && !c->destroyMarked)
                    updateList.emplace_back(c.get(), Handle<Component>(c.get()));
        });
    updateListVersion = structureVersion;
}

// Two passes over one list: the Starts run before the first Update, so an Update can rely on what
// its neighbours set up in Start.
void Engine::StartAndUpdate()
{
    if (updateListVersion != structureVersion)
        RebuildUpdateList();
    const std::uint64_t built = updateListVersion;
    // While nothing changed since the list was made, each entry is alive, active, enabled and unmarked; once
    // a callback changes anything, each later entry is checked as it comes.
    auto due = [this, built](const std::pair<Component*, Handle<Component>>& entry) -> Component*
    {
        if (structureVersion == built)
            return entry.first;
        // The raw pointer may dangle by now, so only the handle is consulted.
        Component* c = entry.second.Get();
        return c && c->IsActiveAndEnabled() && !c->destroyMarked ? c : nullptr;
    };
    // By index: the list is not rebuilt before the next frame, whatever the callbacks do.
    const std::size_t count = updateList.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* c = due(updateList[i]);
        if (c && !c->started)
        {
            c->started = true;
            Guard("Start", c, [c] { c->Start(); });
        }
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* c = due(updateList[i]);
        // A component that was inactive on its Start turn and switched on afterwards has not
        // started; it skips this Update and gets Start in a later frame.
        if (c && c->started)
            Guard("Update", c, [c] { c->Update(); });
    }
}

// Wakes an object's components, then its children, the reverse of SayGoodbye. A disabled component
// still gets Awake, but not OnEnable. The loops go by index because callbacks may add components
// or children, which are then reached in the same pass.
void Engine::ComeToLife(GameObject& object)
{
    if (!object.ActiveInHierarchy() || object.destroyMarked)
        return;
    for (std::size_t i = 0; i < object.components.size(); ++i)
    {
        Component* c = object.components[i].get();
        if (!c->awoken)
        {
            c->awoken = true;
            TouchStructure();
            Guard("Awake", c, [c] { c->Awake(); });
        }
        if (!object.ActiveInHierarchy())
            return; // Awake switched it off
        // Awake may have removed or shifted components, so the slot must still hold the same one
        // before it is used again.
        if (i < object.components.size() && object.components[i].get() == c && c->enabled &&
            !c->enabledCalled)
        {
            c->enabledCalled = true;
            Guard("OnEnable", c, [c] { c->OnEnable(); });
        }
    }
    for (std::size_t i = 0; i < object.children.size(); ++i)
        ComeToLife(*object.children[i]);
}

// The time is only looked at during a flush: asked at 10 for 2.5 seconds, with steps of one
// second, the object goes at 13.
void Engine::DestroyLater(GameObject& object, float seconds)
{
    delayedDestroys.emplace_back(Handle<GameObject>(&object), Time::Now() + seconds);
}

void Engine::QueueLoad(const std::string& nameOrPath, LoadSceneMode mode)
{
    // Checked here so that the caller gets the exception, rather than the flush finding an unknown
    // name later.
    if (!catalogue.Find(nameOrPath))
        throw Error("Cena desconhecida: " + nameOrPath);
    pendingScenes.push_back({true, nameOrPath, mode});
}

void Engine::QueueUnload(const std::string& nameOrPath)
{
    pendingScenes.push_back({false, nameOrPath, {}});
}

void Engine::ApplyPendingScenes()
{
    // The queue is emptied first, so loads asked for by builders or waking objects wait for the
    // next flush.
    auto pending = std::exchange(pendingScenes, {});
    for (const auto& p : pending)
    {
        if (p.load)
        {
            if (const auto* entry = catalogue.Find(p.nameOrPath))
                Build(*entry, p.mode);
            continue;
        }
        if (Scene* s = FindScene(p.nameOrPath); s && s != persistent)
            UnloadScene(*s);
        else
            Log::Warning("Cena não carregada: " + p.nameOrPath);
    }
}

Scene& Engine::LoadNow(const std::string& nameOrPath, LoadSceneMode mode)
{
    const auto* entry = catalogue.Find(nameOrPath);
    if (!entry)
        throw Error("Cena desconhecida: " + nameOrPath);
    return Build(*entry, mode);
}

Scene& Engine::Build(const SceneCatalogue::Entry& entry, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::SINGLE)
    {
        // A separate list is needed because UnloadScene erases from scenes while this goes on.
        std::vector<Scene*> old;
        for (auto& s : scenes)
            if (s.get() != persistent)
                old.push_back(s.get());
        for (Scene* s : old)
            UnloadScene(*s);
    }
    scenes.push_back(std::make_unique<Scene>(entry.name, entry.path));
    TouchStructure();
    Scene& scene = *scenes.back();
    // The scene is not marked loaded until the builder returns, so its objects wake together, with
    // the whole scene in place.
    Guard(("cena " + entry.name).c_str(), nullptr, [&] { entry.builder(scene); });
    scene.loaded = true;
    if (!active || active == persistent || mode == LoadSceneMode::SINGLE)
        active = &scene;
    for (std::size_t i = 0; i < scene.roots.size(); ++i)
        ComeToLife(*scene.roots[i]);
    // Iterating over a copy lets a callback subscribe or unsubscribe; one removed during the round
    // is still called this time.
    auto callbacks = loadedCallbacks;
    for (auto& entry : callbacks)
        Guard("sceneLoaded", nullptr, [&] { entry.second(scene, mode); });
    return scene;
}

// The scene's objects say goodbye while it still exists, and only then is it erased. If it was the
// active one, the last remaining scene other than the persistent one takes over: with A and B
// left, in that order, B. With none left, active stays null.
void Engine::UnloadScene(Scene& scene)
{
    for (auto& root : scene.roots)
        Destroy(root.get());
    DrainDeaths();
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (active == &scene)
        active = nullptr;
    if (it != scenes.end())
        scenes.erase(it);
    TouchStructure();
    if (!active)
        for (auto& s : scenes)
            if (s.get() != persistent)
                active = s.get();
}

Scene* Engine::FindScene(const std::string& nameOrPath) const
{
    for (const auto& s : scenes)
        if (s->name == nameOrPath || s->path == nameOrPath)
            return s.get();
    return nullptr;
}

std::vector<Scene*> Engine::LoadedScenes() const
{
    std::vector<Scene*> out;
    for (const auto& s : scenes)
        out.push_back(s.get());
    return out;
}

void Engine::MoveToScene(GameObject& root, Scene& to)
{
    // Scenes own only roots, so a child is detached from its parent before it can change hands.
    if (root.parent)
        root.SetParent(nullptr);
    Scene* from = root.scene;
    if (!from || from == &to)
        return;
    if (auto owned = from->Release(root))
        to.Adopt(std::move(owned));
}

int Engine::SubscribeLoaded(SceneManager::LoadedCallback callback)
{
    int id = nextId++;
    loadedCallbacks[id] = std::move(callback);
    return id;
}

void Engine::UnsubscribeLoaded(int id)
{
    loadedCallbacks.erase(id);
}

std::vector<Handle<Component>> Engine::AwakeEnabledComponents() const
{
    // Handles: a callback may destroy others before their turn.
    std::vector<Handle<Component>> live;
    ForEachObject(
        [&](GameObject& o)
        {
            if (o.ActiveInHierarchy())
                for (auto& c : o.components)
                    if (c->awoken && c->enabled)
                        live.emplace_back(c.get());
        });
    return live;
}

// Serves pause and resume alike. Modules are called on both sides of the components, so their
// OnPause can store what OnApplicationPause has just written. After shutdown the modules are no
// longer called.
void Engine::SendPause(bool isPaused)
{
    paused = isPaused;
    if (!shutDown)
        for (auto& m : modules)
            Guard("pause", nullptr, [&] { m->BeforePause(isPaused); });
    for (auto& h : AwakeEnabledComponents())
        if (Component* c = h.Get())
            Guard("OnApplicationPause", c, [c, isPaused] { c->OnApplicationPause(isPaused); });
    if (!shutDown)
        for (auto& m : modules)
            Guard("pause", nullptr, [&] { m->OnPause(isPaused); });
}

void Engine::SendQuit()
{
    if (quitting)
        return;
    // Set before any callback, so a nested call returns at once.
    quitting = true;
    for (auto& m : modules)
        Guard("quit", nullptr, [&] { m->BeforeQuit(); });
    for (auto& h : AwakeEnabledComponents())
        if (Component* c = h.Get())
            Guard("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
    for (auto& m : modules)
        Guard("quit", nullptr, [&] { m->OnQuit(); });
}

// Covers the persistent scene as well. Queued loads and births are dropped, so nothing new is
// built or woken. A second call, such as the destructor's, does not repeat the modules' OnQuit.
void Engine::Shutdown()
{
    std::vector<Scene*> all;
    for (auto& s : scenes)
        all.push_back(s.get());
    for (Scene* s : all)
        for (auto& root : s->roots)
            Destroy(root.get());
    DrainDeaths();
    pendingScenes.clear();
    births.clear();
    // The modules may commit what OnDestroy wrote (the pet saves on destruction); once.
    if (quitting && !shutDown)
        for (auto& m : modules)
            Guard("quit", nullptr, [&] { m->OnQuit(); });
    shutDown = true;
}

// Only places the request with the current engine, and does nothing when there is none.
void Application::Quit()
{
    if (Engine::HasCurrent())
        Engine::Current().RequestQuit();
}

bool Application::IsQuitting()
{
    return Engine::HasCurrent() && Engine::Current().IsQuitting();
}

} // namespace engine
