#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace zunko
{

/// Anchors its object to an edge or corner of the camera's view, with margins in world units. The object
/// is expected under a parent centred on the view. It is placed again only when the view changes size, so
/// something else may move it in between.
class Gravity : public engine::Behaviour<Gravity>
{
public:
    enum class X
    {
        LEFT = -1,
        CENTER = 0,
        RIGHT = 1
    };
    enum class Y
    {
        BOTTOM = -1,
        CENTER = 0,
        TOP = 1
    };

    /// The camera whose view is used; empty: the main camera, remembered once found.
    engine::Handle<engine::Camera> localCamera;
    /// Half the object's width and height, in world units.
    float scaleWidth = 1;
    float scaleHeight = 1;
    /// Set by the component: which settings the last placement used.
    bool portrait = false;
    bool landscape = false;
    X portX = X::CENTER;
    Y portY = Y::CENTER;
    float portMarginLeft = 0, portMarginRight = 0, portMarginTop = 0, portMarginBottom = 0;
    X landX = X::CENTER;
    Y landY = Y::CENTER;
    float landMarginLeft = 0, landMarginRight = 0, landMarginTop = 0, landMarginBottom = 0;
    /// Cached half-height and half-width of the view (−1 until the first watch).
    float verticalSize = -1;
    float horizontSize = -1;

    /// Looks at the view and places the object when its size changed.
    void Watch();
    /// Places the object for a view of half-height `v` and half-width `h`.
    void Place(float v, float h);
    /// After the settings were changed: places again for the cached view.
    void OnValidate();

    void Awake() override { Watch(); }
    void Update() override { Watch(); }
};

} // namespace zunko
