#pragma once

namespace engine
{

/// The size of the picture the game draws into, in pixels: the current Graphics output, or a fixed size
/// when nothing draws (tests without drawing, 1280×720 unless set).
class Screen
{
public:
    static int Width();
    static int Height();
    /// Size used while no Graphics exists.
    static void SetFallbackSize(int width, int height);
};

} // namespace engine
