#pragma once

#include "engine/render/Renderer.h"

#include <deque>

namespace engine
{

/// A ribbon left behind by its moving object, fading and narrowing with age. Points are recorded in game
/// time at the end of every logical step.
class TrailRenderer : public RendererBehaviour<TrailRenderer>
{
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);
    ~TrailRenderer() override;

    /// Seconds a point of the trail lives.
    float time = 0.5f;
    /// Width in world units at the head (newest) and at the tail.
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    /// A new point is recorded once the object moved this far (world units) from the last one.
    float minVertexDistance = 0.05f;
    /// False: no new points, the old ones fade away.
    bool emitting = true;

    /// Forgets every point.
    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    /// Records the object's position and drops old points (the draw system calls it every step).
    void Sample();
    Rect Bounds() const override;
    void Render(const RenderContext& context) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point
    {
        Vector2 position;
        double time;
    };
    std::deque<Point> points;
};

} // namespace engine
