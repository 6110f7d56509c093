#include "engine/core/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine
{
namespace
{
std::string& Override()
{
    static std::string folder;
    return folder;
}

std::string Resolve()
{
    if (!Override().empty())
        return Override();
    if (const char* env = std::getenv("ZUNKO_ASSETS"); env && *env)
        return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
    {
        for (auto dir : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
            if (std::filesystem::is_directory(dir / "art", ec))
                return dir.string();
    }
#ifdef ZUNKO_DEFAULT_ASSET_DIR
    return ZUNKO_DEFAULT_ASSET_DIR;
#else
    return "assets";
#endif
}
} // namespace

std::string Assets::Folder()
{
    static std::string cached;
    if (!Override().empty())
        return Override();
    if (cached.empty())
        cached = Resolve();
    return cached;
}

std::string Assets::Path(const std::string& name)
{
    return Folder() + "/" + name;
}

bool Assets::Exists(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::exists(Path(name), ec);
}

void Assets::SetFolder(const std::string& folder)
{
    Override() = folder;
}

} // namespace engine
