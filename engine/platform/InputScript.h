#pragma once

#include "engine/input/PointerEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

/// A scripted play session: timed pointer and key input, pause/resume, screenshots. The whole text is
/// parsed before the game starts, so a typo never leaves a half-played save behind.
/// Format: docs/scripted-input.md.
class InputScript
{
public:
    struct Action
    {
        enum class Kind
        {
            INPUT,
            PAUSE,
            RESUME,
            SCREENSHOT,
            /// The window (or the headless picture) takes `width` × `height` pixels.
            RESIZE,
            QUIT
        };
        /// Logical frame at which the action happens (0 = before the first step).
        std::uint64_t frame = 0;
        Kind kind = Kind::INPUT;
        InputEvent event;
        std::string path;
        int width = 0;
        int height = 0;
        int line = 0;
    };

    /// Throws engine::Error naming the line ("linha 3: ...") on a bad line.
    static InputScript Parse(const std::string& text);
    static InputScript Load(const std::string& path);

    const std::vector<Action>& Actions() const { return actions; }
    /// The frame after the last action.
    std::uint64_t LastFrame() const { return lastFrame; }

    /// Actions due at `frame`, in script order; each is returned once.
    std::vector<Action> TakeDue(std::uint64_t frame);

private:
    std::vector<Action> actions;
    std::size_t next = 0;
    std::uint64_t lastFrame = 0;
};

} // namespace engine
