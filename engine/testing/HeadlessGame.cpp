/*
 * Runs an engine without a window on a save folder and a clock that tests move by hand. The
 * services, with the store and clock, live as long as the harness, while the engine is replaced on
 * each Restart, so state crosses a restart only through them. Input is pushed to the engine
 * without running a frame; Step and LoadScene run frames.
 */
#include "engine/testing/HeadlessGame.h"

#include "engine/Boot.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace engine::testing
{

HeadlessGame::HeadlessGame() : HeadlessGame(Options{}) {}

namespace
{
GameSettings& DefaultSettings()
{
    static GameSettings settings;
    return settings;
}
} // namespace

void HeadlessGame::SetDefaultGameSettings(GameSettings settings)
{
    DefaultSettings() = std::move(settings);
}

// Copies the defaults as they are now; setting others later does not change this harness.
HeadlessGame::HeadlessGame(Options options) : HeadlessGame(std::move(options), DefaultSettings()) {}

HeadlessGame::HeadlessGame(Options options, GameSettings game)
    : dataDir(options.dataDir), settings(std::move(game))
{
    if (dataDir.empty())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zunkopet-teste-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` then holds the real folder name.
        if (!mkdtemp(pattern.data()))
            throw Error("Não foi possível criar uma pasta temporária");
        dataDir = pattern;
        ownsDataDir = true;
    }
    Random::Seed(options.seed);
    auto manual = std::make_unique<ManualClock>();
    // The pointer is taken before ownership moves to the services; it stays usable only while they
    // live.
    clock = manual.get();
    services = std::make_unique<Services>(dataDir, std::move(manual), settings);
    services->SetLaunchCompanion(false);
    StartEngine();
}

HeadlessGame::~HeadlessGame()
{
    // The engine was booted on the services, so it goes first; the folder is removed last, once
    // the store inside them is gone.
    StopEngine();
    services.reset();
    if (ownsDataDir)
    {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
}

void HeadlessGame::StartEngine()
{
    engine = std::make_unique<Engine>();
    Boot(*engine, *services, settings);
    // The old pointer referred to a scene of the previous engine; clearing it makes TestScene
    // register and load a new one.
    testScene = nullptr;
    quit = false;
}

void HeadlessGame::StopEngine()
{
    if (!engine)
        return;
    engine->Shutdown();
    // Committed after Shutdown, so that writes made while shutting down are saved too.
    services->Store().Commit();
    engine.reset();
}

void HeadlessGame::Restart(double secondsClosed)
{
    Quit();
    StopEngine();
    // Time moves while no engine exists, so the new one boots at the later time instead of seeing
    // a jump between frames.
    clock->AdvanceSeconds(secondsClosed);
    StartEngine();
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
    // The queued load needs a frame to take effect, so loading a scene also advances the game by
    // one step.
    Step();
    Scene* scene = engine->FindScene(name);
    if (!scene)
        throw Error("A cena não carregou: " + name);
    return *scene;
}

void HeadlessGame::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine->Step();
}

void HeadlessGame::AdvanceSeconds(double seconds)
{
    // Rounds to the nearest whole step: time worth 2.6 steps runs 3, and less than half a step
    // runs none.
    Step(static_cast<int>(std::lround(seconds / Time::FixedStep)));
}

void HeadlessGame::Quit()
{
    if (quit)
        return;
    // Keeps the quit notice to one per engine; StartEngine clears the flag. The engine object
    // itself stays until StopEngine.
    quit = true;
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
