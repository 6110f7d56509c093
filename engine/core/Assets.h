#pragma once

#include <string>

namespace engine
{

/// Where the art, sounds and fonts of the game are found: $ZUNKO_ASSETS, else the "assets" folder next to
/// the executable, else the build's asset folder.
class Assets
{
public:
    /// Full path of an asset given by its name below the asset folder ("art/zunko/corpo.svg").
    static std::string Path(const std::string& name);
    static std::string Folder();
    static bool Exists(const std::string& name);
    /// Overrides the folder (tests, --assets).
    static void SetFolder(const std::string& folder);
};

} // namespace engine
