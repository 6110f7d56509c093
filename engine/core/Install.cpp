/*
 * Works out the install prefix from the path of the running executable and builds the other
 * installed paths on it. Prefix() is the base of them all and asks the filesystem again on each
 * call, as nothing is cached. A failed query ends in an empty string, not an exception, because
 * the queries take an error code.
 */
#include "engine/core/Install.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

/// `dir` less the relative folder `tail` at its end, or empty when it does not end with it.
fs::path Strip(fs::path dir, const fs::path& tail)
{
    // Matches from the last component backwards: with the tail "libexec/zunkopet",
    // "/usr/libexec/zunkopet" loses "zunkopet", then "libexec", and leaves "/usr".
    std::vector<fs::path> parts(tail.begin(), tail.end());
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
    {
        if (it->empty() || dir.filename() != *it)
            return {};
        dir = dir.parent_path();
    }
    return dir;
}
} // namespace

std::string Install::Version()
{
    return ZUNKO_VERSION;
}

std::string Install::Prefix()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const fs::path dir = exe.parent_path();
    for (const char* tail : {ZUNKO_INSTALL_GAMESDIR, ZUNKO_INSTALL_LIBEXECDIR})
    {
        const fs::path prefix = Strip(dir, tail);
        // The data folder must exist too, so a folder that merely has a matching name is not taken
        // for an install.
        if (!prefix.empty() && fs::is_directory(prefix / ZUNKO_INSTALL_DATADIR, ec))
            return prefix.string();
    }
    return {};
}

std::string Install::DataDir()
{
    const std::string prefix = Prefix();
    return prefix.empty() ? prefix : (fs::path(prefix) / ZUNKO_INSTALL_DATADIR).string();
}

std::string Install::LibexecDir()
{
    const std::string prefix = Prefix();
    return prefix.empty() ? prefix : (fs::path(prefix) / ZUNKO_INSTALL_LIBEXECDIR).string();
}

std::string Install::IconFile(const std::string& size)
{
    const std::string prefix = Prefix();
    if (prefix.empty())
        return {};
    const fs::path icon = fs::path(prefix) / ZUNKO_INSTALL_ICONDIR / size / "apps" /
                          (std::string(AppId()) + (size == "scalable" ? ".svg" : ".png"));
    std::error_code ec;
    return fs::is_regular_file(icon, ec) ? icon.string() : std::string();
}

const char* Install::AppId()
{
    return ZUNKO_APP_ID;
}

} // namespace engine
