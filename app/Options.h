#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zunkopet
{

/// What the command line asks for. Parsed and checked before anything touches the save.
struct Options
{
    static constexpr std::uint64_t MaxFrames = 5184000;

    bool headless = false;
    bool help = false;
    bool version = false;
    /// -1 --quiet (errors only), 0 warnings and errors, 1 --verbose (everything).
    int verbosity = 0;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> frames;
    std::string scene;
    std::string script;
    std::string screenshot;
    /// Window (or headless picture) size in pixels; 0 × 0 keeps the default.
    int width = 0;
    int height = 0;
    /// Desktop full screen from the start (the choice is remembered, as with F11).
    bool fullscreen = false;
    /// The game's clock starts here and moves only with the run's own steps (--clock), so a save, a seed
    /// and a script give the same pictures on any day.
    std::optional<engine::DateTime> clock;

    /// Throws engine::Error with a message for the user on a bad argument.
    static Options Parse(const std::vector<std::string>& args);
    static const char* Usage();

    /// Exit codes of the program (also listed in --help and the manual page).
    static constexpr int exitOk = 0;
    static constexpr int exitError = 1;
    static constexpr int exitUsage = 2;
    static constexpr int exitNoGameFiles = 3;
    /// Smallest and largest side accepted by --size.
    static constexpr int MinSide = 320;
    static constexpr int MaxSide = 7680;
};

} // namespace zunkopet
