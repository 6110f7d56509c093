#pragma once

#include <string>

namespace engine
{

/// Where an installed copy of the game keeps its files, found from the running executable: the game in
/// <prefix>/games, its companion in <prefix>/libexec/zunkopet, its files in <prefix>/share/zunkopet and its
/// icon in <prefix>/share/icons/hicolor (the folders are set at build time). A program run from the build
/// tree has no prefix.
class Install
{
public:
    Install() = delete;

    /// The program's version ("0.1").
    static std::string Version();
    /// The install prefix of the running executable, or empty when it does not run from an installed
    /// layout.
    static std::string Prefix();
    /// <prefix>/share/zunkopet, or empty without a prefix.
    static std::string DataDir();
    /// <prefix>/libexec/zunkopet, or empty without a prefix.
    static std::string LibexecDir();
    /// The installed icon of that size ("128x128" gives a PNG, "scalable" the SVG), or empty when it is not
    /// there.
    static std::string IconFile(const std::string& size);
    /// The icon's name in the desktop's icon theme (also the id of the desktop entry and metainfo).
    static const char* AppId();
};

} // namespace engine
