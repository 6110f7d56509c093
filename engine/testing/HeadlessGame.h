#pragma once

#include "engine/Engine.h"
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
    };
    HeadlessGame();
    explicit HeadlessGame(Options options);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    Engine& GetEngine() { return *engine; }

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

    std::unique_ptr<Engine> engine;
    Scene* testScene = nullptr;
};

} // namespace engine::testing
