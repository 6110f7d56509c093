#include "engine/testing/HeadlessGame.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine::testing
{

HeadlessGame::HeadlessGame() : HeadlessGame(Options{}) {}

HeadlessGame::HeadlessGame(Options options) : engine(std::make_unique<Engine>())
{
    Random::Seed(options.seed);
    Time::SetTimeScale(1);
}

HeadlessGame::~HeadlessGame()
{
    engine.reset();
}

Scene& HeadlessGame::TestScene()
{
    if (!testScene)
    {
        engine->Catalogue().Register("Teste", "Testes/Teste", [](Scene&) {});
        testScene = &engine->LoadNow("Teste");
    }
    return *testScene;
}

void HeadlessGame::RegisterScene(const std::string& name, const std::string& path, SceneBuilder builder)
{
    engine->Catalogue().Register(name, path, std::move(builder));
}

Scene& HeadlessGame::LoadScene(const std::string& name, LoadSceneMode mode)
{
    engine->QueueLoad(name, mode);
    Step();
    return *engine->FindScene(name);
}

void HeadlessGame::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine->Step();
}

void HeadlessGame::AdvanceSeconds(double seconds)
{
    Step(static_cast<int>(std::lround(seconds / Time::FixedStep)));
}

void HeadlessGame::Quit()
{
    engine->SendQuit();
    engine->Shutdown();
}

void HeadlessGame::Push(InputEvent::Type type, Vector2 position, const std::string& key)
{
    InputEvent e;
    e.type = type;
    e.position = position;
    e.key = key;
    engine->PushInput(e);
}

void HeadlessGame::PointerDown(float x, float y)
{
    Push(InputEvent::Type::POINTER_DOWN, {x, y});
}
void HeadlessGame::PointerMove(float x, float y)
{
    Push(InputEvent::Type::POINTER_MOVE, {x, y});
}
void HeadlessGame::PointerUp(float x, float y)
{
    Push(InputEvent::Type::POINTER_UP, {x, y});
}
void HeadlessGame::KeyDown(const std::string& key)
{
    Push(InputEvent::Type::KEY_DOWN, {}, key);
}
void HeadlessGame::KeyUp(const std::string& key)
{
    Push(InputEvent::Type::KEY_UP, {}, key);
}

} // namespace engine::testing
