#pragma once

#include "app/Options.h"

#include "engine/platform/InputScript.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>

namespace engine
{
class Engine;
class Graphics;
class ManualClock;
class Services;
} // namespace engine

namespace zunkopet
{

/// One run of the game: the services, the engine, the window (or the headless surface) and the loop.
class Program
{
public:
    Program(Options options, engine::InputScript script);
    ~Program();
    int Run();

    /// Loads the first screen; an exit code other than 0 when it cannot.
    int Begin();
    /// One pass of the windowed loop: events, the logical steps that are due, one drawn frame. False once
    /// the run is over. Where the host paces the frames itself (a browser), `pacedBySleep` is false.
    bool WindowedFrame();
    /// The page went out of sight (true) or came back: the same pause as a minimised window.
    void SetHidden(bool hidden) { SetPaused(hidden); }
    /// Saves as on a window close and ends the run.
    void Finish();
    bool pacedBySleep = true;

private:
    void RunHeadless();
    void HandleEvent(const SDL_Event& event);
    void ApplyScript(std::uint64_t frame);
    void SetPaused(bool paused);
    /// Desktop full screen on or off; remembered in the store. Headless, full screen is a 1920×1080 picture.
    void SetFullscreen(bool on);
    void Resize(int width, int height);
    void LogSize(const char* why);
    void TakeScreenshot(const std::string& path);
    /// Logs, once, the first frame drawn with the first screen whole (its scenes loaded, stepped twice).
    void NoteFirstFrame();
    /// One tick of the loop's clock: a pinned game clock moves with it, paused or not.
    void Tick();
    engine::Vector2 ToOutputPixels(float windowX, float windowY) const;

    Options options;
    engine::InputScript script;
    std::unique_ptr<engine::Services> services;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Graphics> graphics;
    /// The clock --clock pinned (owned by the services); null for the real one.
    engine::ManualClock* pinnedClock = nullptr;
    std::chrono::steady_clock::time_point lastFrame{};
    double accumulator = 0;
    std::uint64_t tick = 0;
    bool running = true;
    bool paused = false;
    bool finished = false;
    std::uint64_t steps = 0;
    bool firstFrameNoted = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool fullscreen = false;
    /// The size to come back to when full screen ends.
    int windowedWidth = 0;
    int windowedHeight = 0;
};

} // namespace zunkopet
