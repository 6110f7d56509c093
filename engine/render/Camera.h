#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine
{

/// An orthographic 2D camera centred on its object's position. It sees the whole output picture:
/// `orthographicSize` world units above and below its centre, and as many across as the output's shape
/// gives. Screen points are pixels with y down, world points y up.
class Camera : public Behaviour<Camera>
{
public:
    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    /// Half the visible height, in world units.
    float orthographicSize = 5;
    /// The colour the frame is cleared with.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    /// The main camera: the first live one tagged "MainCamera", else the first live one; nullptr if none.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    /// Width ÷ height of the output.
    float Aspect() const;
    /// Output pixels per world unit.
    float PixelsPerUnit() const;
    /// Half the visible width, in world units.
    float HalfWidth() const { return orthographicSize * Aspect(); }

    Vector2 ScreenToWorldPoint(Vector2 pixel) const;
    Vector2 WorldToScreenPoint(Vector2 world) const;
    /// The visible world rectangle (lower-left corner, y up).
    Rect ViewRect() const;
    /// True when the world rectangle is at least partly inside the view.
    bool IsVisible(const Rect& worldBounds) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
