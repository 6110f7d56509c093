#include "app/Program.h"

#include "engine/Boot.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/core/Install.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/Services.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/render/TextureCache.h"
#include "engine/store/PreferenceStore.h"
#include "game/scenes/Cenas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace zunkopet
{
namespace
{
constexpr int DefaultWidth = 1280;
constexpr int DefaultHeight = 720;
/// A headless run without --frames or a script stops after one second of play.
constexpr std::uint64_t DefaultHeadlessFrames = 60;
/// The player's last full-screen choice (F11 or --fullscreen).
constexpr const char* FullscreenKey = "zunkopet_01_telaCheia";
/// Headless runs have no desktop; full screen there means a picture of this size.
constexpr int HeadlessDesktopWidth = 1920;
constexpr int HeadlessDesktopHeight = 1080;
} // namespace

Program::Program(Options options_, engine::InputScript script_)
    : options(std::move(options_)), script(std::move(script_))
{
    if (options.headless)
    {
        // Before SDL and OpenAL start: no window, no sound card needed.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
    engine::Random::Seed(options.seed ? *options.seed
                                      : static_cast<std::uint64_t>(
                                            std::chrono::steady_clock::now().time_since_epoch().count()));
    const engine::GameSettings settings = zunko::ConfiguracaoDoJogo();
    std::string dataDir = options.dataDir.empty()
                              ? engine::PreferenceStore::DefaultDataDir(settings.dataFolderName)
                              : options.dataDir;
    std::unique_ptr<engine::Clock> clock;
    if (options.clock)
    {
        auto pinned = std::make_unique<engine::ManualClock>(*options.clock);
        pinnedClock = pinned.get();
        clock = std::move(pinned);
    }
    services = std::make_unique<engine::Services>(dataDir, std::move(clock), settings);
    windowedWidth = options.width > 0 ? options.width : DefaultWidth;
    windowedHeight = options.height > 0 ? options.height : DefaultHeight;
    graphics = options.headless ? engine::Graphics::CreateHeadless(windowedWidth, windowedHeight)
                                : engine::Graphics::CreateWindowed(windowedWidth, windowedHeight, "Zunko");
    if (!options.headless)
    {
        // An idle screen costs nothing to show: a frame equal to the one on show is not drawn again.
        graphics->SetRedrawOnlyChanges(true);
        // A slow drift (clouds, the puppy breathing) shows a new frame once it moved a quarter pixel.
        graphics->SetRedrawTolerance(0.25f);
        // A resize or a growing panel draws the old sizes until the new ones are made off this thread.
        graphics->Textures().SetBackgroundRasters(true);
#ifndef __EMSCRIPTEN__
        // Pictures made once are read back at the next start instead of being made again.
        const char* cacheHome = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        std::string cache = !options.dataDir.empty() ? options.dataDir + "/imagens"
                            : cacheHome && *cacheHome == '/'
                                ? std::string(cacheHome) + "/" + settings.dataFolderName
                            : home && *home == '/' ? std::string(home) + "/.cache/" + settings.dataFolderName
                                                   : std::string();
        if (!cache.empty() && options.dataDir.empty())
            cache += "/imagens";
        graphics->Textures().SetDiskCache(cache);
#endif
        // The installed theme's icon, else the game's own among its files.
        std::string icon = engine::Install::IconFile("128x128");
        graphics->SetWindowIcon(icon.empty() ? engine::Assets::Path("art/ui_pet/icone.svg") : icon);
    }
    engine = std::make_unique<engine::Engine>();
    engine::Boot(*engine, *services, settings);
    // A headless picture is the same on every machine: the top quality level, whatever the hardware.
    if (options.headless)
        engine::Quality::Lock(true);
    zunko::RegistrarCenas(engine->Catalogue());
    // A headless run plays nothing: no device, and no clip decoded for it.
    if (options.headless)
        engine::AudioDevice::PlayNothing();
    else
        engine::AudioDevice::Open();
    std::string som = options.headless                ? "sem saída (sem janela)"
                      : engine::AudioDevice::IsOpen() ? engine::AudioDevice::DeviceName()
                                                      : "desligado";
    engine::Log::Info("Zunko: desenho " + graphics->RendererName() + ", som " + som + ", jogo salvo em " +
                      services->Store().Path());
    // --fullscreen asks now and is remembered; a headless run only follows the option (a test's picture
    // never depends on what an earlier run left in the save).
    if (options.fullscreen || (!options.headless && services->Store().GetInt(FullscreenKey, 0) == 1))
        SetFullscreen(true);
}

Program::~Program()
{
    Finish();
    engine.reset();
    graphics.reset();
    services.reset();
}

int Program::Run()
{
    if (int code = Begin(); code != 0)
        return code;
    if (options.headless)
        RunHeadless();
    else
        while (WindowedFrame())
        {
        }
    Finish();
    return 0;
}

int Program::Begin()
{
    // The start screen when the game has one, else the pet's screen.
    std::string first = options.scene;
    if (first.empty())
        first = engine->Catalogue().Find("Inicio") ? "Inicio" : "Zunko";
    if (!engine->Catalogue().Find(first))
    {
        engine::Log::Error("Cena desconhecida: " + first);
        return 2;
    }
    engine->LoadNow(first, engine::LoadSceneMode::SINGLE);
    lastFrame = std::chrono::steady_clock::now();
    return 0;
}

void Program::RunHeadless()
{
    std::uint64_t lastFrame = options.frames             ? *options.frames
                              : script.Actions().empty() ? DefaultHeadlessFrames
                                                         : script.LastFrame();
    // The script's clock runs in loop ticks: while paused the game does not step, but time passes.
    for (std::uint64_t tick = 0; running && tick < lastFrame; ++tick)
    {
        if (tick > 0)
            Tick();
        ApplyScript(tick);
        if (!running)
            break;
        if (!paused)
        {
            engine->Step();
            ++steps;
        }
        if (engine->QuitRequested())
            running = false;
    }
    ApplyScript(lastFrame);
}

bool Program::WindowedFrame()
{
    using Clock = std::chrono::steady_clock;
    if (!running)
        return false;
    auto frameStart = Clock::now();
    SDL_Event event;
    if (paused && pacedBySleep && SDL_WaitEventTimeout(&event, 50))
        HandleEvent(event); // in the background: sleep until something happens
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    auto now = Clock::now();
    accumulator += std::chrono::duration<double>(now - lastFrame).count();
    lastFrame = now;
    // While playing, never try to catch up more than a few steps after a stall: the game slows instead
    // of freezing. While paused nothing steps, but a script's time still passes.
    if (!paused && accumulator > 5 * engine::Time::FixedStep)
        accumulator = 5 * engine::Time::FixedStep;
    while (running && accumulator >= engine::Time::FixedStep)
    {
        accumulator -= engine::Time::FixedStep;
        if (tick > 0)
            Tick();
        ApplyScript(tick++);
        if (!paused && running)
        {
            engine->Step();
            ++steps;
        }
        if (engine->QuitRequested() || (options.frames && steps >= *options.frames))
            running = false;
    }
    if (!paused && running)
    {
        engine->Draw();
        graphics->Present();
        const bool whole = firstFrameNoted;
        NoteFirstFrame();
        // Once the first screen is whole, a pass that took longer than two display frames shows as a
        // stall: said in the verbose log, with the step it came at.
        const double work = std::chrono::duration<double>(Clock::now() - frameStart).count();
        if (whole && work > 2.0 / 60)
            engine::Log::Info("Quadro lento: " + std::to_string(static_cast<int>(std::lround(work * 1000))) +
                              " ms (passo " + std::to_string(tick) + ")");
        // Vsync normally paces the loop; where it does not (a virtual screen, a driver without it) a
        // short sleep keeps the game from spinning a core at hundreds of frames per second.
        // The quality level may draw less often than the logical step (the steps still catch up).
        // Never more often than the display shows frames either (a frame left out as unchanged is not
        // paced by vsync).
        double budget =
            std::max(static_cast<double>(engine::Time::FixedStep), 1.0 / engine::Quality::Current().drawRate);
        SDL_DisplayMode mode{};
        if (graphics->Window() && SDL_GetWindowDisplayMode(graphics->Window(), &mode) == 0 &&
            mode.refresh_rate > 0)
            budget = std::max(budget, 1.0 / mode.refresh_rate);
        const auto frameBudget = std::chrono::duration<double>(budget);
        auto spent = Clock::now() - frameStart;
        if (pacedBySleep && spent < frameBudget)
            SDL_Delay(static_cast<Uint32>(
                std::chrono::duration_cast<std::chrono::milliseconds>(frameBudget - spent).count()));
    }
    return running;
}

void Program::HandleEvent(const SDL_Event& event)
{
    engine::InputEvent e;
    switch (event.type)
    {
    case SDL_QUIT:
        running = false;
        return;
    case SDL_WINDOWEVENT:
        // Uncovered, resized, shown again: what is on show may be gone.
        graphics->Invalidate();
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The layout follows the output size on the next frame; nothing is cached by window size.
            LogSize("janela");
            break;
        default:
            break;
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touch arrives as finger events; SDL's copies of them as mouse events would press twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return;
        e.type = event.type == SDL_MOUSEBUTTONDOWN ? engine::InputEvent::Type::POINTER_DOWN
                                                   : engine::InputEvent::Type::POINTER_UP;
        e.position = ToOutputPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        e.type = engine::InputEvent::Type::POINTER_MOVE;
        e.position = ToOutputPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        if (event.tfinger.fingerId != 0 && SDL_GetNumTouchFingers(event.tfinger.touchId) > 1)
            return; // one pointer: the first finger
        e.type = event.type == SDL_FINGERDOWN ? engine::InputEvent::Type::POINTER_DOWN
                 : event.type == SDL_FINGERUP ? engine::InputEvent::Type::POINTER_UP
                                              : engine::InputEvent::Type::POINTER_MOVE;
        {
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(graphics->Renderer(), &ow, &oh);
            const SDL_Rect band = graphics->Viewport();
            e.position = {event.tfinger.x * static_cast<float>(ow) - static_cast<float>(band.x),
                          event.tfinger.y * static_cast<float>(oh) - static_cast<float>(band.y)};
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat)
            return;
        e.type =
            event.type == SDL_KEYDOWN ? engine::InputEvent::Type::KEY_DOWN : engine::InputEvent::Type::KEY_UP;
        e.key = SDL_GetKeyName(event.key.keysym.sym);
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11)
            SetFullscreen(!fullscreen);
        break;
    default:
        return;
    }
    engine->PushInput(e);
}

engine::Vector2 Program::ToOutputPixels(float windowX, float windowY) const
{
    int w = 0, h = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(graphics->Window(), &w, &h);
    SDL_GetRendererOutputSize(graphics->Renderer(), &ow, &oh);
    const SDL_Rect band = graphics->Viewport();
    if (w <= 0 || h <= 0)
        return {windowX - static_cast<float>(band.x), windowY - static_cast<float>(band.y)};
    return {windowX * static_cast<float>(ow) / static_cast<float>(w) - static_cast<float>(band.x),
            windowY * static_cast<float>(oh) / static_cast<float>(h) - static_cast<float>(band.y)};
}

void Program::ApplyScript(std::uint64_t frame)
{
    for (const auto& action : script.TakeDue(frame))
    {
        switch (action.kind)
        {
        case engine::InputScript::Action::Kind::INPUT:
            engine->PushInput(action.event);
            // A scripted F11 does what the key does in the window.
            if (action.event.type == engine::InputEvent::Type::KEY_DOWN && action.event.key == "F11")
                SetFullscreen(!fullscreen);
            break;
        case engine::InputScript::Action::Kind::RESIZE:
            Resize(action.width, action.height);
            break;
        case engine::InputScript::Action::Kind::PAUSE:
            SetPaused(true);
            break;
        case engine::InputScript::Action::Kind::RESUME:
            SetPaused(false);
            break;
        case engine::InputScript::Action::Kind::SCREENSHOT:
            TakeScreenshot(action.path);
            break;
        case engine::InputScript::Action::Kind::QUIT:
            running = false;
            break;
        }
    }
}

void Program::Tick()
{
    if (pinnedClock)
        pinnedClock->AdvanceSeconds(engine::Time::FixedStep);
}

void Program::SetPaused(bool value)
{
    if (paused == value)
        return;
    paused = value;
    engine->SendPause(value);
}

void Program::SetFullscreen(bool on)
{
    fullscreen = on;
    services->Store().SetInt(FullscreenKey, on ? 1 : 0);
    if (graphics->IsHeadless())
    {
        if (on)
            graphics->Resize(HeadlessDesktopWidth, HeadlessDesktopHeight);
        else
            graphics->Resize(windowedWidth, windowedHeight);
        LogSize("tela cheia");
        return;
    }
    if (on && !graphics->IsFullscreen())
        SDL_GetWindowSize(graphics->Window(), &windowedWidth, &windowedHeight);
    graphics->SetFullscreen(on);
    // Without a window manager nobody gives the old size back: ask for it.
    if (!on)
    {
        SDL_SetWindowSize(graphics->Window(), windowedWidth, windowedHeight);
        SDL_SetWindowPosition(graphics->Window(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    LogSize("tela cheia");
}

void Program::Resize(int width, int height)
{
    if (!fullscreen)
    {
        windowedWidth = width;
        windowedHeight = height;
    }
    graphics->Resize(width, height);
    LogSize("novo tamanho");
}

void Program::LogSize(const char* why)
{
    engine::Log::Info(std::string("Tela (") + why + "): " + std::to_string(graphics->Width()) + "×" +
                      std::to_string(graphics->Height()) + (fullscreen ? ", tela cheia" : ""));
}

void Program::TakeScreenshot(const std::string& path)
{
    graphics->Invalidate(); // drawn even when equal to the frame on show
    engine->Draw();
    NoteFirstFrame();
    if (graphics->SaveScreenshot(path))
        engine::Log::Info("Captura de tela salva em " + path);
}

void Program::NoteFirstFrame()
{
    if (firstFrameNoted || steps < 2 || engine->ScenesPending())
        return;
    firstFrameNoted = true;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    engine::Log::Info("Primeiro quadro completo: " + std::to_string(ms) + " ms");
}

void Program::Finish()
{
    if (finished || !engine)
        return;
    finished = true;
    if (!options.screenshot.empty())
        TakeScreenshot(options.screenshot);
    // As on a window close: the game hears it is quitting, saves, and the store commits.
    engine->SendQuit();
    engine->Shutdown();
    services->Store().Commit();
}

} // namespace zunkopet
