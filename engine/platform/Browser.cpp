#include "engine/platform/Browser.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace engine
{
namespace
{
std::function<bool(const std::string&)>& Launcher()
{
    static std::function<bool(const std::string&)> launcher;
    return launcher;
}

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

#ifdef __EMSCRIPTEN__
// In a browser the page opens in a new tab of the same browser.
bool XdgOpen(const std::string& url)
{
    return SDL_OpenURL(url.c_str()) == 0;
}
#else
bool XdgOpen(const std::string& url)
{
    // An argument vector, never a shell: the address cannot become a command.
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    {
        Log::Warning("Não foi possível iniciar o xdg-open para abrir " + url);
        return false;
    }
    // xdg-open returns quickly (it hands the page to the browser); reap it so no zombie is left.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif
} // namespace

bool Browser::IsAllowed(const std::string& url)
{
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://"))
        return false;
    std::size_t hostStart = url.find("://") + 3;
    if (hostStart >= url.size() || url[hostStart] == '/')
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

bool Browser::OpenUrl(const std::string& url)
{
    if (!IsAllowed(url))
    {
        Log::Warning("Endereço recusado (só http e https): " + url);
        return false;
    }
    if (Launcher())
        return Launcher()(url);
    return XdgOpen(url);
}

void Browser::SetLauncher(std::function<bool(const std::string&)> launcher)
{
    Launcher() = std::move(launcher);
}

DeviceInfo DeviceInfo::Read()
{
    DeviceInfo info;
    info.processorCount = std::max(1, SDL_GetCPUCount());
    std::ifstream cpu("/proc/cpuinfo");
    std::string line;
    double best = 0;
    while (std::getline(cpu, line))
        if (StartsWith(line, "cpu MHz"))
            if (auto colon = line.find(':'); colon != std::string::npos)
                best = std::max(best, std::atof(line.c_str() + colon + 1));
    std::ifstream maxFreq("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long khz = 0;
    if (maxFreq >> khz && khz > 0)
        best = std::max(best, static_cast<double>(khz) / 1000.0);
    info.processorFrequencyMhz = static_cast<int>(best);
    // Graphics memory: the kernel tells for discrete cards; integrated ones share system memory (half of it
    // is a fair estimate of what they may use).
    for (int card = 0; card < 4 && info.graphicsMemoryMb == 0; ++card)
    {
        std::ifstream vram("/sys/class/drm/card" + std::to_string(card) + "/device/mem_info_vram_total");
        long long bytes = 0;
        if (vram >> bytes && bytes > 0)
            info.graphicsMemoryMb = static_cast<int>(bytes / (1024 * 1024));
    }
    if (info.graphicsMemoryMb == 0)
        info.graphicsMemoryMb = SDL_GetSystemRAM() / 2;
    return info;
}

} // namespace engine
