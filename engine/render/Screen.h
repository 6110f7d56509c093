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

    /// The platform's orientation list (4 is landscape, right-hand variant).
    enum class Orientation
    {
        PORTRAIT = 1,
        PORTRAIT_UPSIDE_DOWN = 2,
        LANDSCAPE_LEFT = 3,
        LANDSCAPE_RIGHT = 4,
        AUTO_ROTATION = 5
    };
    /// Fixes the orientation: on phones SDL keeps the display that way; on a desktop a landscape
    /// orientation letterboxes a window taller than wide (the game draws in a landscape band).
    static void SetOrientation(Orientation orientation);
};

} // namespace engine
