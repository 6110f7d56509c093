// Drawing through the engine against the same frame drawn with bare SDL calls, interleaved in one process
// (each iteration draws one engine frame, then the bare one), on the accelerated renderer when a display
// is there (run under `xvfb-run -a`: Mesa's llvmpipe draws on every core), else on the software one.
// Reported per frame: wall time, process CPU (every thread: llvmpipe draws on its own) and main-thread
// CPU, for both sides and as engine ÷ bare ratios; the pet screen's covered pixels as a multiple of the
// screen. The bare side issues the engine's recorded draw list as plain SDL calls, in the same order.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/render_bench
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// FrameSpikes plays the program windowed through a slide, the shop and two resizes and reports the slowest
// pass of its loop in each. StartToFirstFrame runs the real program as a child process to its first complete
// pet frame, windowed (needs a display) and headless, against a bare SDL program that opens a window and
// presents once.
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessGame.h"
#include "game/scenes/Cenas.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr int spriteCount = 300;
constexpr int width = 1280;
constexpr int height = 720;
const std::string sprite = "art/itens/cenoura.svg";

double Seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::unique_ptr<engine::Graphics> MakeGraphics()
{
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0"); // measure drawing, not the display's rate
    try
    {
        return engine::Graphics::CreateWindowed(width, height, "render_bench", true);
    }
    catch (const std::exception&)
    {
        return engine::Graphics::CreateHeadless(width, height);
    }
}

engine::Graphics& Shared()
{
    static std::unique_ptr<engine::Graphics> graphics = MakeGraphics();
    return *graphics;
}

/// Waits until the frame is really drawn: a software OpenGL draws on its own threads after Present.
void Finish(engine::Graphics& graphics)
{
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(graphics.Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

/// Sums of one side's frames.
struct Side
{
    double wall = 0, process = 0, main = 0;
    void Add(const std::function<void()>& frame)
    {
        const double w = Seconds(CLOCK_MONOTONIC), p = Seconds(CLOCK_PROCESS_CPUTIME_ID),
                     m = Seconds(CLOCK_THREAD_CPUTIME_ID);
        frame();
        wall += Seconds(CLOCK_MONOTONIC) - w;
        process += Seconds(CLOCK_PROCESS_CPUTIME_ID) - p;
        main += Seconds(CLOCK_THREAD_CPUTIME_ID) - m;
    }
};

void Report(benchmark::State& state, const Side& engineSide, const Side& bare)
{
    const double n = static_cast<double>(state.iterations());
    if (n <= 0)
        return;
    auto ms = [n](double s) { return benchmark::Counter(s * 1e3 / n); };
    state.counters["engine_wall_ms"] = ms(engineSide.wall);
    state.counters["bare_wall_ms"] = ms(bare.wall);
    state.counters["engine_cpu_ms"] = ms(engineSide.process);
    state.counters["bare_cpu_ms"] = ms(bare.process);
    state.counters["engine_main_ms"] = ms(engineSide.main);
    state.counters["bare_main_ms"] = ms(bare.main);
    auto ratio = [](double a, double b) { return benchmark::Counter(b > 0 ? a / b : 0); };
    state.counters["ratio_wall"] = ratio(engineSide.wall, bare.wall);
    state.counters["ratio_cpu"] = ratio(engineSide.process, bare.process);
    state.counters["ratio_main"] = ratio(engineSide.main, bare.main);
}

/// Engine frame, then the same frame as bare SDL calls, `state` times; the engine's frame is drawn whole
/// every time (never left out as unchanged).
void Interleave(benchmark::State& state, engine::Engine& engine, engine::Graphics& graphics)
{
    graphics.SetRedrawOnlyChanges(false);
    engine.Draw();
    graphics.Present();
    const engine::DrawList list = graphics.LastFrame(); // the bare side's calls
    Side engineSide, bare;
    for (auto _ : state)
    {
        engineSide.Add(
            [&]
            {
                engine.Draw();
                graphics.Present();
                Finish(graphics);
            });
        bare.Add(
            [&]
            {
                graphics.BeginFrame();
                list.Replay(graphics.Renderer());
                SDL_RenderPresent(graphics.Renderer());
                Finish(graphics);
            });
    }
    Report(state, engineSide, bare);
    const double screen = static_cast<double>(graphics.Width()) * graphics.Height();
    state.counters["draws"] = static_cast<double>(list.Commands().size());
    state.counters["covered_x_screen"] = list.CoveredPixels() / screen;
    state.SetLabel(graphics.DeviceName());
}

struct Placement
{
    engine::Vector2 position;
    float rotation;
    engine::Color tint;
};

/// A camera showing 9.6 units across and 300 tinted, turned sprites of 0.8 units.
void Populate(engine::testing::HeadlessGame& game)
{
    auto& camera = game.TestScene().CreateObject("Camera").AddComponent<engine::Camera>();
    camera.GetGameObject().tag = "MainCamera";
    camera.orthographicSize = 4.8f * height / width;
    engine::Random::Seed(7);
    for (int i = 0; i < spriteCount; ++i)
    {
        auto& object = game.TestScene().CreateObject("Sprite");
        object.GetTransform().SetPosition(
            {engine::Random::Range(-4.5f, 4.5f), engine::Random::Range(-2.5f, 2.5f)});
        object.GetTransform().SetLocalRotation(engine::Random::Range(0.0f, 360.0f));
        auto& r = object.AddComponent<engine::SpriteRenderer>(sprite, engine::Vector2{0.8f, 0.8f});
        r.color = {engine::Random::Range(0.5f, 1.0f), engine::Random::Range(0.5f, 1.0f),
                   engine::Random::Range(0.5f, 1.0f), 1};
        r.sortingOrder = i % 7;
    }
}

void Sprites300(benchmark::State& state)
{
    engine::Graphics& graphics = Shared();
    engine::testing::HeadlessGame game;
    Populate(game);
    Interleave(state, game.GetEngine(), graphics);
    state.SetItemsProcessed(state.iterations() * spriteCount);
}

/// A save past the tutorial, in the backyard, with some coins.
void SavedGame(const std::string& folder)
{
    engine::PreferenceStore store(folder, zunko::ConfiguracaoDoJogo().saveFileName);
    store.SetInt("zunkopet_01_tutorial", 1);
    store.SetInt("zunkopet_01_ambiente", 0);
    store.SetInt("zunkopet_01_moedas", 480);
    store.Commit();
}

/// The real pet screen (the scenes the program loads), settled for two seconds.
struct PetScreen
{
    std::string folder;
    std::unique_ptr<engine::testing::HeadlessGame> game;
    PetScreen()
    {
        char pattern[] = "/tmp/zunko-render-bench-XXXXXX";
        folder = mkdtemp(pattern) ? pattern : "/tmp";
        SavedGame(folder);
        engine::testing::HeadlessGame::Options options;
        options.dataDir = folder;
        game = std::make_unique<engine::testing::HeadlessGame>(options, zunko::ConfiguracaoDoJogo());
        zunko::RegistrarCenas(game->GetEngine().Catalogue());
        game->GetEngine().LoadNow("Zunko", engine::LoadSceneMode::SINGLE);
        game->Step(120);
    }
    ~PetScreen()
    {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void PetScreenFrame(benchmark::State& state)
{
    engine::Graphics& graphics = Shared();
    PetScreen pet;
    Interleave(state, pet.game->GetEngine(), graphics);
}

/// The idle pet screen as the program runs it: a logical step and a frame (left out when unchanged) per
/// 1/60 s. `cores` is the process CPU that costs at 60 steps a second.
void PetScreenIdle(benchmark::State& state)
{
    engine::Graphics& graphics = Shared();
    PetScreen pet;
    graphics.SetRedrawOnlyChanges(true);
    graphics.SetRedrawTolerance(0.25f); // as the program runs
    graphics.Invalidate();
    const auto drawn = graphics.FramesDrawn(), skipped = graphics.FramesSkipped();
    Side side;
    double covered = 0;
    for (auto _ : state)
        side.Add(
            [&]
            {
                pet.game->Step();
                pet.game->GetEngine().Draw();
                graphics.Present();
                Finish(graphics);
                covered += graphics.LastFrame().CoveredPixels();
            });
    graphics.SetRedrawOnlyChanges(false);
    graphics.SetRedrawTolerance(0);
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["cpu_ms"] = side.process * 1e3 / n;
    state.counters["main_ms"] = side.main * 1e3 / n;
    state.counters["cores"] = side.process / n * 60;
    state.counters["drawn_share"] =
        static_cast<double>(graphics.FramesDrawn() - drawn) /
        static_cast<double>(graphics.FramesDrawn() - drawn + graphics.FramesSkipped() - skipped);
    state.counters["covered_x_screen"] =
        covered / n / (static_cast<double>(graphics.Width()) * graphics.Height());
    state.SetLabel(graphics.DeviceName());
}

/// One child run: from spawn to the line saying the first complete frame was shown.
struct ChildRun
{
    double wall = 0;
    double cpu = 0;
    bool ok = false;
};

/// A child whose stderr is read through `err` (stdout goes nowhere); pid -1 when it could not start.
struct Child
{
    pid_t pid = -1;
    int err = -1;
};

Child Spawn(const std::vector<std::string>& args, bool headless)
{
    Child child;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.emplace_back("ALSOFT_DRIVERS=null"); // drawing is measured, not a sound card's start
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    if (headless)
        env.emplace_back("SDL_VIDEODRIVER=dummy");
    std::vector<char*> argv, envp;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0)
    {
        close(pipeFds[0]);
        return child;
    }
    child.pid = pid;
    child.err = pipeFds[0];
    return child;
}

ChildRun RunToFirstFrame(const std::vector<std::string>& args, bool headless)
{
    ChildRun run;
    const double start = Seconds(CLOCK_MONOTONIC);
    const Child child = Spawn(args, headless);
    if (child.pid < 0)
        return run;
    std::string seen;
    char buffer[4096];
    for (;;)
    {
        const ssize_t n = read(child.err, buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find("Primeiro quadro completo") != std::string::npos)
        {
            run.wall = Seconds(CLOCK_MONOTONIC) - start;
            // Every thread of the child so far (utime + stime, fields 14 and 15).
            std::ifstream stat("/proc/" + std::to_string(child.pid) + "/stat");
            std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
            std::istringstream fields(text.substr(text.rfind(')') + 2));
            std::string field;
            double ticks = 0;
            for (int i = 3; i <= 15 && fields >> field; ++i)
                if (i >= 14)
                    ticks += std::strtod(field.c_str(), nullptr);
            run.cpu = ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
            run.ok = true;
            break;
        }
    }
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.err);
    return run;
}

/// Runs a child to its end and gives what it wrote on stderr.
std::string RunToExit(const std::vector<std::string>& args)
{
    const Child child = Spawn(args, false);
    if (child.pid < 0)
        return {};
    std::string seen;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(child.err, buffer, sizeof buffer)) > 0)
        seen.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.err);
    return seen;
}

/// Warm: the pictures the program keeps between runs are there (a returning player); cold: removed first.
void StartToFirstFrame(benchmark::State& state, bool headless, bool cold)
{
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    char pattern[] = "/tmp/zunko-first-frame-XXXXXX";
    const std::string folder = mkdtemp(pattern) ? pattern : "/tmp";
    SavedGame(folder);
    std::vector<std::string> game{ZUNKO_PROGRAM, "--verbose", "--seed",  "1",
                                  "--data-dir",  folder,      "--scene", "Zunko"};
    if (headless)
        game.insert(game.end(), {"--headless", "--frames", "2", "--screenshot", folder + "/shot.png"});
    std::vector<std::string> bare{ZUNKO_BARE_FIRST_FRAME};
    if (headless)
        bare.emplace_back("--headless");
    Side gameSide, bareSide;
    for (auto _ : state)
    {
        if (cold)
        {
            std::error_code gone;
            std::filesystem::remove_all(folder + "/imagens", gone);
        }
        const ChildRun g = RunToFirstFrame(game, headless);
        const ChildRun b = RunToFirstFrame(bare, headless);
        if (!g.ok || !b.ok)
        {
            state.SkipWithError(g.ok ? "the bare program showed no frame" : "the game showed no frame");
            break;
        }
        gameSide.wall += g.wall;
        gameSide.process += g.cpu;
        bareSide.wall += b.wall;
        bareSide.process += b.cpu;
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["game_ms"] = gameSide.wall * 1e3 / n;
    state.counters["bare_ms"] = bareSide.wall * 1e3 / n;
    state.counters["ratio"] = bareSide.wall > 0 ? gameSide.wall / bareSide.wall : 0;
    state.counters["game_cpu_ms"] = gameSide.process * 1e3 / n;
    state.counters["bare_cpu_ms"] = bareSide.process * 1e3 / n;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

/// The program windowed through a script that switches environments, opens and closes the shop and resizes
/// the window; the slowest pass of the loop in each (the program logs those over 33 ms, with their step).
/// Cold: no picture kept from an earlier run; warm: the same run played once before.
void FrameSpikes(benchmark::State& state, bool warm)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    char pattern[] = "/tmp/zunko-spikes-XXXXXX";
    const std::string folder = mkdtemp(pattern) ? pattern : "/tmp";
    struct Phase
    {
        const char* name;
        std::uint64_t from, to; // steps
        double worst = 0;
    };
    // 60 steps a second: the arrow at 2 s, the cart at 3.5 s, its close button at 5.5 s, resizes at 7 s and
    // 8.5 s.
    Phase phases[] = {{"switch_ms", 120, 210}, {"shop_ms", 210, 330}, {"resize_ms", 420, 600}};
    std::ofstream(folder + "/roteiro.txt")
        << "wait 2\ntap 1185 360\nwait 1.5\ntap 1200 80\nwait 2\ntap 1204 46\n"
           "wait 1.5\nresize 1600 900\nwait 1.5\nresize 1024 640\nwait 1.5\n"
           "quit\n";
    double others = 0;
    const std::vector<std::string> program{
        ZUNKO_PROGRAM, "--verbose", "--seed", "1",        "--data-dir",
        folder,        "--scene",   "Zunko",  "--script", folder + "/roteiro.txt"};
    for (auto _ : state)
    {
        std::error_code gone;
        std::filesystem::remove_all(folder + "/imagens", gone);
        if (warm)
        {
            state.PauseTiming();
            SavedGame(folder);
            RunToExit(program);
            state.ResumeTiming();
        }
        SavedGame(folder);
        const std::string log = RunToExit(program);
        std::istringstream lines(log);
        std::string line;
        while (std::getline(lines, line))
        {
            const auto at = line.find("Quadro lento: ");
            if (at == std::string::npos)
                continue;
            const double ms = std::strtod(line.c_str() + at + 14, nullptr);
            const auto step = line.find("passo ");
            const std::uint64_t tick =
                step == std::string::npos ? 0 : std::strtoull(line.c_str() + step + 6, nullptr, 10);
            bool inPhase = false;
            for (Phase& p : phases)
                if (tick >= p.from && tick < p.to)
                {
                    p.worst = std::max(p.worst, ms);
                    inPhase = true;
                }
            if (!inPhase)
                others = std::max(others, ms);
        }
    }
    for (const Phase& p : phases)
        state.counters[p.name] = p.worst;
    state.counters["elsewhere_ms"] = others;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(Sprites300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PetScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PetScreenIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);
BENCHMARK_CAPTURE(StartToFirstFrame, WindowedCold, false, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(StartToFirstFrame, Windowed, false, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(FrameSpikes, Cold, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(FrameSpikes, Warm, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(StartToFirstFrame, Headless, true, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
} // namespace

BENCHMARK_MAIN();
