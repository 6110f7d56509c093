// libFuzzer harness for what a user hands the program before anything else runs: the scripted-input text
// and the command line. Either parses or throws engine::Error; nothing else (no crash, no undefined
// behaviour, no other exception, no run without an end).
#include "app/Options.h"
#include "engine/core/Error.h"
#include "engine/platform/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Every run the parser accepts ends within a day of play.
constexpr std::uint64_t MaxFrames = 5184000 + 2;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try
    {
        engine::InputScript script = engine::InputScript::Parse(text);
        if (script.LastFrame() > MaxFrames)
            std::abort();
    }
    catch (const engine::Error&)
    {
    }

    // The same bytes as a command line: arguments split at NUL and newline.
    std::vector<std::string> args(1);
    for (char c : text)
    {
        if (c == '\0' || c == '\n')
            args.emplace_back();
        else
            args.back() += c;
    }
    try
    {
        zunkopet::Options options = zunkopet::Options::Parse(args);
        if (options.frames && *options.frames > zunkopet::Options::MaxFrames)
            std::abort();
    }
    catch (const engine::Error&)
    {
    }
    return 0;
}
