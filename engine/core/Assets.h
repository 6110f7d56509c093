#pragma once

#include <string>
#include <vector>

namespace engine
{

/// Where the art and sounds of the game are found: $ZUNKO_ASSETS, else the installed copy (share/zunkopet
/// of the prefix the executable is installed under), else the build tree's "assets" folder beside the
/// executable or one folder up.
class Assets
{
public:
    /// Full path of an asset given by its name below the asset folder ("art/zunko/corpo.svg").
    static std::string Path(const std::string& name);
    static std::string Folder();
    static bool Exists(const std::string& name);
    /// The folders looked at, in order.
    static std::vector<std::string> Candidates();
    /// Whether the folder in use holds the game's files.
    static bool Found();
    /// Overrides the folder (tests, --assets).
    static void SetFolder(const std::string& folder);
};

} // namespace engine
