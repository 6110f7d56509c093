#include "engine/core/Assets.h"

#include "engine/core/Install.h"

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

/// The folder holds the game's files when its art is there.
bool HoldsAssets(const std::string& folder)
{
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(folder) / "art", ec);
}

std::string Resolve()
{
    if (!Override().empty())
        return Override();
    const auto candidates = Assets::Candidates();
    for (const std::string& folder : candidates)
        if (HoldsAssets(folder))
            return folder;
    return candidates.empty() ? std::string("assets") : candidates.front();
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

std::vector<std::string> Assets::Candidates()
{
    // $ZUNKO_ASSETS alone when set: a wrong value should fail rather than quietly use another copy.
    if (const char* env = std::getenv("ZUNKO_ASSETS"); env && *env)
        return {env};
    std::vector<std::string> folders;
    if (std::string installed = Install::DataDir(); !installed.empty())
        folders.push_back(installed);
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
    {
        // The build tree: the programs sit in build/app, build/tests…, the files in build/assets.
        folders.push_back((exe.parent_path() / "assets").string());
        folders.push_back((exe.parent_path().parent_path() / "assets").string());
    }
    return folders;
}

bool Assets::Found()
{
    return HoldsAssets(Folder());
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
