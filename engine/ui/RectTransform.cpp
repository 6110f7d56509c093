/*
 * Turns anchors, pivot and offsets into sizes and screen positions. Place and Stretch only write
 * layout fields, while the queries ask UISystem::FrameOf for a fresh frame, so a changed field
 * shows in the next call. Points go from the element's frame through toCanvas and then the
 * canvas's screen map; ContainsScreenPoint and SetScreenPosition run that chain backwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine
{

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size)
{
    // Equal anchors shrink the reference box to a point, so sizeDelta alone is the size. Anchor
    // {1, 1} with position {-10, -10} puts the top right corner 10 inside the parent's.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float left, float bottom, float right, float top)
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Insets become offsets around the pivot, which stays where it is.
    sizeDelta = {-(left + right), -(bottom + top)};
    // With left 10, right 30 and pivot.x 0.5, the width shrinks by 40 and the pivot moves by 5 -
    // 15 = -10.
    anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

void RectTransform::SetSize(Vector2 size)
{
    UIFrame parent;
    Vector2 span;
    if (GameObject* p = GetGameObject().Parent(); p && UISystem::FrameOf(*p, parent))
        span = {(anchorMax.x - anchorMin.x) * parent.rect.width,
                (anchorMax.y - anchorMin.y) * parent.rect.height};
    // Anchors 0 to 1 in a parent 300 wide and a wanted width of 200 give -100. The parent's size
    // is read now, so a later resize changes the result.
    sizeDelta = size - span;
}

Vector2 RectTransform::Size() const
{
    Rect r = LocalRect();
    return {r.width, r.height};
}

Rect RectTransform::LocalRect() const
{
    UIFrame frame;
    if (UISystem::FrameOf(GetGameObject(), frame))
        return frame.rect;
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

Affine2D RectTransform::LocalToScreen() const
{
    UIFrame frame;
    const Canvas* canvas = nullptr;
    if (!UISystem::FrameOf(GetGameObject(), frame, &canvas))
        return {};
    return canvas->CanvasToScreenMap() * frame.toCanvas;
}

Rect RectTransform::ScreenRect() const
{
    UIFrame frame;
    const Canvas* canvas = nullptr;
    if (!UISystem::FrameOf(GetGameObject(), frame, &canvas))
        return {};
    return TransformedBounds(canvas->CanvasToScreenMap() * frame.toCanvas, frame.rect);
}

bool RectTransform::ContainsScreenPoint(Vector2 pixel) const
{
    UIFrame frame;
    const Canvas* canvas = nullptr;
    if (!UISystem::FrameOf(GetGameObject(), frame, &canvas))
        return false;
    // Testing in the element's own frame keeps hits exact for rotated elements, whose screen
    // bounds are larger than their shape.
    return frame.rect.Contains((canvas->CanvasToScreenMap() * frame.toCanvas).Inverse().Apply(pixel));
}

Vector2 RectTransform::ScreenPosition() const
{
    return LocalToScreen().Apply({0, 0});
}

void RectTransform::SetScreenPosition(Vector2 pixel)
{
    GameObject* parent = GetGameObject().Parent();
    UIFrame parentFrame;
    const Canvas* canvas = nullptr;
    if (!parent || !UISystem::FrameOf(*parent, parentFrame, &canvas))
        return;
    Transform& t = GetTransform();
    // The child's own map is TRS(anchor point + local position); keep the anchor point, replace the rest.
    Affine2D own =
        parentFrame.toCanvas.Inverse() * UISystem::ChildFrame(GetGameObject(), parentFrame).toCanvas;
    Vector2 anchorPoint = Vector2{own.tx, own.ty} - t.LocalPosition();
    Vector2 target = (canvas->CanvasToScreenMap() * parentFrame.toCanvas).Inverse().Apply(pixel);
    // If own.tx is 70 and the local x is 20, the anchor point is 50; a target of 90 then gives a
    // local x of 40.
    t.SetLocalPosition(target - anchorPoint);
}

Canvas* RectTransform::GetCanvas() const
{
    return GetGameObject().GetComponentInParent<Canvas>();
}

} // namespace engine
