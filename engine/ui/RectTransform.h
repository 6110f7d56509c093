#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine
{

class Canvas;

/// Layout of a UI element inside its parent's rectangle, in reference pixels (y up):
/// - the anchors (fractions of the parent's rectangle) give a reference box; equal anchors give a point;
/// - the rectangle's size is that box's size plus `sizeDelta`;
/// - its `pivot` point (fractions of its own size, (0, 0) lower-left) sits at the anchor point picked by
///   the pivot, moved by `anchoredPosition`.
/// The object's Transform then acts in the element's frame: its local position is an extra offset in
/// reference pixels (tweens slide UI with it), and its rotation and scale turn and grow the element and
/// its children about the pivot. An element without a RectTransform fills its parent's rectangle.
class RectTransform : public Behaviour<RectTransform>
{
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    /// Fixed size at a point anchor: anchors and pivot at `anchor`, placed `position` away from it.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);
    /// Stretches over the parent with these insets (reference pixels).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// Sets sizeDelta so that the rectangle gets `size` under the current anchors.
    void SetSize(Vector2 size);

    /// The rectangle's size in reference pixels.
    Vector2 Size() const;
    /// The rectangle in the element's own frame: origin at the pivot.
    Rect LocalRect() const;
    /// The element's frame → output pixels (y down); identity when not under a canvas.
    Affine2D LocalToScreen() const;
    /// Bounds of the rectangle on the output: pixels, top-left corner, y down.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 pixel) const;
    /// Where the pivot is on the output, in pixels.
    Vector2 ScreenPosition() const;
    /// Moves the element (through its Transform's local position) so that its pivot lands on `pixel`:
    /// dragging UI with the pointer.
    void SetScreenPosition(Vector2 pixel);
    /// The canvas the element is drawn on, or nullptr.
    Canvas* GetCanvas() const;
};

} // namespace engine
