#pragma once

#include "app/Options.h"

#include "engine/platform/InputScript.h"

#include <SDL2/SDL.h>

#include <memory>

namespace engine
{
class Engine;
class Graphics;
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

private:
    void RunWindowed();
    void RunHeadless();
    void HandleEvent(const SDL_Event& event);
    void ApplyScript(std::uint64_t frame);
    void SetPaused(bool paused);
    /// Desktop full screen on or off; remembered in the store. Headless, full screen is a 1920×1080 picture.
    void SetFullscreen(bool on);
    void Resize(int width, int height);
    void LogSize(const char* why);
    void TakeScreenshot(const std::string& path);
    void Finish();
    engine::Vector2 ToOutputPixels(float windowX, float windowY) const;

    Options options;
    engine::InputScript script;
    std::unique_ptr<engine::Services> services;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Graphics> graphics;
    bool running = true;
    bool paused = false;
    bool finished = false;
    std::uint64_t steps = 0;
    bool fullscreen = false;
    /// The size to come back to when full screen ends.
    int windowedWidth = 0;
    int windowedHeight = 0;
};

} // namespace zunkopet
