#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zunkopet
{

/// What the command line asks for. Parsed and checked before anything touches the save.
struct Options
{
    bool headless = false;
    bool help = false;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> frames;
    std::string scene;
    std::string script;
    std::string screenshot;

    /// Throws engine::Error with a message for the user on a bad argument.
    static Options Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

} // namespace zunkopet
