/*
 * Positions an object relative to the edges of an orthographic view. Watch measures the view and
 * calls Place when its size differs from the cached one; Place chooses the portrait or landscape
 * settings and writes the local position.
 */
#include "game/ui/Gravity.h"

#include "engine/scene/GameObject.h"

namespace zunko
{

void Gravity::Watch()
{
    if (!localCamera)
        localCamera = engine::Camera::Main();
    engine::Camera* camera = localCamera.Get();
    if (!camera)
        return;
    const float v = camera->orthographicSize;
    const float h = v * static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
    if (v == verticalSize && h == horizontSize)
        return;
    // Cached so that OnValidate can place the object again without looking at the camera.
    verticalSize = v;
    horizontSize = h;
    Place(v, h);
}

void Gravity::Place(float v, float h)
{
    portrait = false;
    landscape = false;
    X x;
    Y y;
    float left, right, top, bottom;
    // A square view counts as portrait.
    if (v < h)
    {
        landscape = true;
        x = landX, y = landY;
        left = landMarginLeft, right = landMarginRight, top = landMarginTop, bottom = landMarginBottom;
    }
    else
    {
        portrait = true;
        x = portX, y = portY;
        left = portMarginLeft, right = portMarginRight, top = portMarginTop, bottom = portMarginBottom;
    }
    // The doubled margins are the design's own: a margin m moves the object by 2m.
    const float px = static_cast<float>(x) * (h - scaleWidth) - 2 * (right - left);
    // The enum values −1, 0 and 1 act as factors. For TOP with v = 5, scaleHeight = 1 and a top
    // margin of 0.5, py = 4 − 1 = 3, which leaves the object's upper edge one unit below the
    // view's.
    const float py = static_cast<float>(y) * (v - scaleHeight) - 2 * (top - bottom);
    GetTransform().SetLocalPosition({px, py});
}

void Gravity::OnValidate()
{
    // Negative sizes mean that no view has been measured yet, so there is nothing to place
    // against.
    if (verticalSize >= 0 && horizontSize >= 0)
        Place(verticalSize, horizontSize);
}

} // namespace zunko
