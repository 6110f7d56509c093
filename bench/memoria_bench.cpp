// Memory of the real program on the pet's screen, run as a child process: its peak resident size (the
// kernel's maximum RSS of the child) and its private memory (the largest Private_Clean + Private_Dirty of
// /proc/PID/smaps_rollup seen while it runs: what it holds that no other process shares, libraries' shared
// pages left out), windowed (needs DISPLAY, e.g. under Xvfb) and headless. The sound device opens as on a
// player's machine (ALSOFT_DRIVERS=null when unset: OpenAL's mixer without a sound card). Run as
//   DISPLAY=:1 memoria_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// and read the medians of the counters (MiB); headless:2 also draws one frame for a screenshot. Goals:
// private memory windowed ≤ 48 MiB, RSS headless ≤ 32.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
namespace fs = std::filesystem;

/// Kilobytes of Private_Clean + Private_Dirty in /proc/PID/smaps_rollup; 0 when unreadable.
long PrivateKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value = 0, total = 0;
    std::string unit;
    while (in >> key)
    {
        if (key == "Private_Clean:" || key == "Private_Dirty:")
        {
            in >> value >> unit;
            total += value;
        }
        else
            in.ignore(4096, '\n');
    }
    return total;
}

struct Medida
{
    double rssPicoMiB = 0;
    double privadaMiB = 0;
    bool ok = false;
};

/// Starts the program on the pet's screen for ten seconds of play (long enough for the pictures made ahead
/// after the first frame, so the figure is the settled screen's) and watches it until it ends.
/// Headless, `desenha` takes a screenshot of the last frame (the only drawing a headless run does).
Medida Medir(bool headless, bool desenha)
{
    const fs::path programa =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "zunkopet";
    std::string pasta = (fs::temp_directory_path() / "zunkopet-memoria-XXXXXX").string();
    if (!mkdtemp(pasta.data()))
        return {};
    std::vector<std::string> args = {programa.string(), "--quiet", "--seed",   "1",  "--data-dir", pasta,
                                     "--scene",         "Zunko",   "--frames", "600"};
    if (headless)
        args.push_back("--headless");
    if (desenha)
    {
        args.push_back("--screenshot");
        args.push_back(pasta + "/tela.png");
    }
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("ALSOFT_DRIVERS", "null", 0);
    pid_t pid = 0;
    Medida m;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return m;
    long maiorPrivada = 0;
    int status = 0;
    rusage uso{};
    while (true)
    {
        maiorPrivada = std::max(maiorPrivada, PrivateKb(pid));
        pid_t r = wait4(pid, &status, WNOHANG, &uso);
        if (r == pid)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    fs::remove_all(pasta);
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    m.rssPicoMiB = static_cast<double>(uso.ru_maxrss) / 1024.0;
    m.privadaMiB = static_cast<double>(maiorPrivada) / 1024.0;
    return m;
}

void BM_MemoriaTelaZunko(benchmark::State& state)
{
    // 0: windowed; 1: headless; 2: headless with a screenshot at the end.
    const bool headless = state.range(0) != 0;
    if (!headless && !std::getenv("DISPLAY"))
    {
        state.SkipWithError("sem DISPLAY: rode sob o Xvfb para medir com janela");
        return;
    }
    Medida m;
    for (auto _ : state)
        m = Medir(headless, state.range(0) == 2);
    if (!m.ok)
        state.SkipWithError("o programa não terminou bem");
    state.counters["rss_pico_MiB"] = m.rssPicoMiB;
    state.counters["privada_MiB"] = m.privadaMiB;
}
BENCHMARK(BM_MemoriaTelaZunko)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("headless")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
