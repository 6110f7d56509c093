/*
 * Derives a canvas's scale from the current output size on each call, and its size and the mapping
 * between pixels and canvas points from that scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"

#include <algorithm>

namespace engine
{

float Canvas::ScaleFactor() const
{
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // With a 1280x720 reference on a 1920x1200 output, sx is 1.5 and sy about 1.67; EXPAND takes
    // 1.5, giving a 1280x800 canvas.
    float sx = w / std::max(referenceResolution.x, 1.0f), sy = h / std::max(referenceResolution.y, 1.0f);
    switch (scaleMode)
    {
    case CanvasScaleMode::EXPAND:
        return std::min(sx, sy);
    case CanvasScaleMode::MATCH_HEIGHT:
        return sy;
    case CanvasScaleMode::MATCH_WIDTH:
        return sx;
    case CanvasScaleMode::CONSTANT_PIXEL_SIZE:
        break;
    }
    return 1;
}

Vector2 Canvas::Size() const
{
    float s = ScaleFactor();
    return {Screen::Width() / s, Screen::Height() / s};
}

Affine2D Canvas::CanvasToScreenMap() const
{
    float s = ScaleFactor();
    return {s, 0, 0, -s, 0, static_cast<float>(Screen::Height())};
}

Vector2 Canvas::ScreenToCanvas(Vector2 pixel) const
{
    return CanvasToScreenMap().Inverse().Apply(pixel);
}

} // namespace engine
