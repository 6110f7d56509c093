#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine
{

/// How a canvas maps its reference resolution to the output.
enum class CanvasScaleMode
{
    /// The whole reference area always fits: the scale matches the height on screens wider than the
    /// reference and the width on narrower ones; the spare length goes to the longer side.
    EXPAND,
    MATCH_HEIGHT,
    MATCH_WIDTH,
    /// One reference pixel is one output pixel.
    CONSTANT_PIXEL_SIZE,
};

/// A screen-space UI layer drawn over the world. Its rectangle covers the whole output; its elements are
/// laid out in reference pixels (y up, origin lower-left) and scaled to the output. Canvases draw in
/// order of `sortOrder` (larger on top); inside a canvas, hierarchy order is draw order (later siblings
/// on top). The canvas object's own transform is not used.
class Canvas : public Behaviour<Canvas>
{
public:
    int sortOrder = 0;
    Vector2 referenceResolution{1280, 720};
    CanvasScaleMode scaleMode = CanvasScaleMode::EXPAND;

    /// Output pixels per reference pixel.
    float ScaleFactor() const;
    /// The canvas rectangle's size in reference pixels (the output size ÷ ScaleFactor).
    Vector2 Size() const;
    /// Output pixel (y down) → canvas point (reference pixels, y up, origin lower-left), and back.
    Vector2 ScreenToCanvas(Vector2 pixel) const;
    Affine2D CanvasToScreenMap() const;
};

} // namespace engine
