#pragma once

#include "engine/core/Math.h"
#include "engine/render/Surface.h"

#include <string>

namespace engine
{

class FontLibrary;

/// How a text is set: sizes in output pixels.
struct TextStyle
{
    std::string family; // empty: the default family
    bool bold = false;
    int pixelSize = 32;
    /// Colour of text outside colour tags (its alpha is applied when drawing, not here).
    Color color = Color::Black();
    /// Lines break at spaces to fit this width; 0: only at line breaks.
    int wrapWidth = 0;
    /// 0 left, 1 centre, 2 right: how lines sit against each other.
    int align = 0;
    float lineSpacing = 1;
    bool richText = true;
    int outline = 0;
    Color outlineColor = Color::Black();
};

/// Lays out and rasterises UTF-8 text with markup (RichText) into a transparent ARGB surface as wide as
/// its longest line. Code points the font lacks come from the colour emoji font, scaled to the text.
class TextRasterizer
{
public:
    /// nullptr for an empty text or when no font is found.
    static SurfacePtr Render(const std::string& text, const TextStyle& style, FontLibrary& fonts);
    /// A cache key covering everything that changes the picture.
    static std::string Key(const std::string& text, const TextStyle& style);
};

} // namespace engine
