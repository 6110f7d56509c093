#pragma once

#include "engine/Engine.h"
#include "engine/GameSettings.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::testing
{

/// The real frame loop for tests: fixed steps, a seeded generator, scripted input, no window.
class HeadlessGame
{
public:
    struct Options
    {
        std::uint64_t seed = 1;
        /// Where the save lives; empty: a fresh temporary folder, removed at the end.
        std::string dataDir;
    };
    HeadlessGame();
    explicit HeadlessGame(Options options);
    /// `game`: what the game under test tells the engine at boot.
    HeadlessGame(Options options, GameSettings game);
    /// The settings a harness boots with when none are given: the engine's own unless a test program of a
    /// game sets its game's once, before any test runs (as the program does at boot).
    static void SetDefaultGameSettings(GameSettings settings);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    Engine& GetEngine() { return *engine; }
    PreferenceStore& Store() { return services->Store(); }
    ManualClock& Clock() { return *clock; }
    NotificationService& Notifications() { return services->Notifications(); }
    const std::string& DataDir() const { return dataDir; }

    /// Quits (saving, as on a window close), lets `secondsClosed` pass on the clock and starts a new engine
    /// on the same save: scenes must be registered and loaded again.
    void Restart(double secondsClosed);

    /// A loaded scene for objects made by tests.
    Scene& TestScene();
    /// A new object in the test scene carrying a T, already alive (Awake and OnEnable have run).
    template <class T, class... Args>
    T& Spawn(Args&&... args)
    {
        GameObject& object = TestScene().CreateObject("Teste");
        T& component = object.AddComponent<T>(std::forward<Args>(args)...);
        return component;
    }
    void Destroy(Component& component) { engine::Destroy(&component.GetGameObject()); }

    void RegisterScene(const std::string& name, const std::string& path, SceneBuilder builder);
    /// Loads through the engine's queue and steps one frame, as the game would.
    Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::ADDITIVE);

    void Step(int frames = 1);
    /// Steps as many fixed frames as fit in `seconds` of real time.
    void AdvanceSeconds(double seconds);

    void Pause() { engine->SendPause(true); }
    void Resume() { engine->SendPause(false); }
    void Quit();

    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);

    std::size_t LiveRoutineCount() { return engine->Routines().LiveCount(); }

private:
    void Push(InputEvent::Type type, Vector2 position, const std::string& key = {});
    void StartEngine();
    void StopEngine();

    std::string dataDir;
    GameSettings settings;
    bool ownsDataDir = false;
    ManualClock* clock = nullptr;
    std::unique_ptr<Services> services;
    std::unique_ptr<Engine> engine;
    Scene* testScene = nullptr;
    bool quit = false;
};

} // namespace engine::testing
