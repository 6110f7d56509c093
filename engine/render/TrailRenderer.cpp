/*
 * Turns the path an object has travelled into a ribbon of triangles. Sample drops expired points
 * from the front of a deque and appends new ones at the back, so the deque stays ordered by time.
 * Bounds and Render read it together with the object's current position.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Drawing.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : RendererBehaviour<TrailRenderer>(other), time(other.time), startWidth(other.startWidth),
      endWidth(other.endWidth), startColor(other.startColor), endColor(other.endColor),
      minVertexDistance(other.minVertexDistance), emitting(other.emitting)
{
    // A copy starts without the original's history.
}

TrailRenderer::~TrailRenderer()
{
    if (RenderModule* m = RenderModule::Current())
        m->Forget(this);
}

void TrailRenderer::OnEnable()
{
    RenderModule::Current()->Watch(this);
}

void TrailRenderer::OnDisable()
{
    if (RenderModule* m = RenderModule::Current())
        m->Forget(this);
}

void TrailRenderer::Sample()
{
    // Because the oldest point is in front, dropping stops at the first one still young enough.
    // This runs before the emitting test, so a trail that no longer emits still shrinks away.
    double now = Time::Now();
    while (!points.empty() && now - points.front().time > time)
        points.pop_front();
    if (!emitting)
        return;
    Vector2 p = GetTransform().Position();
    if (points.empty() || Vector2::Distance(points.back().position, p) >= minVertexDistance)
        points.push_back({p, now});
}

Rect TrailRenderer::Bounds() const
{
    Vector2 head = GetTransform().Position();
    float minX = head.x, maxX = head.x, minY = head.y, maxY = head.y;
    for (const Point& p : points)
    {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
    }
    // Vertices lie up to half the local width from the path, so the wider end sets the margin.
    float pad = std::max(startWidth, endWidth) / 2;
    return {minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
}

void TrailRenderer::Render(const RenderContext& context)
{
    // A lifetime of zero must stop here, since ages are divided by it below.
    if (!visible || points.empty() || time <= 0)
        return;
    double now = Time::Now();
    // Oldest first, then the object itself as the head while it still leaves a trail.
    std::vector<std::pair<Vector2, float>> line; // position, age fraction
    // A point 0.1 s old with a lifetime of 0.5 gets 0.2.
    for (const Point& p : points)
        line.emplace_back(p.position, static_cast<float>(std::clamp((now - p.time) / time, 0.0, 1.0)));
    Vector2 head = GetTransform().Position();
    // A head on top of the newest point would add a segment of no length.
    if (emitting && Vector2::Distance(head, line.back().first) > 1e-5f)
        line.emplace_back(head, 0.0f);
    if (line.size() < 2)
        return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(line.size() * 2);
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        // The direction runs from the previous point to the next, which smooths corners; the two
        // ends use themselves as the missing neighbour.
        Vector2 a = line[i == 0 ? 0 : i - 1].first;
        Vector2 b = line[i + 1 < line.size() ? i + 1 : i].first;
        Vector2 d = b - a;
        float len = d.Length();
        // Neighbours that coincide give no direction, so a fixed normal avoids dividing by zero.
        Vector2 normal = len > 1e-6f ? Vector2{-d.y / len, d.x / len} : Vector2{0, 1};
        float f = line[i].second;
        float half = math::Lerp(startWidth, endWidth, f) / 2;
        SDL_Color c = drawing::ToSDL(Color::Lerp(startColor, endColor, f));
        for (float side : {1.0f, -1.0f})
        {
            Vector2 s = context.worldToScreen.Apply(line[i].first + normal * (half * side));
            vertices.push_back({{s.x, s.y}, c, {0, 0}});
        }
    }
    std::vector<int> indices;
    for (int i = 0; i + 1 < static_cast<int>(line.size()); ++i)
    {
        // Point i owns vertices 2i and 2i + 1, one per side. For i = 1 the quad is triangles 2, 3,
        // 4 and 3, 5, 4.
        int k = i * 2;
        indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
    }
    drawing::Geometry(context.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                      indices.data(), static_cast<int>(indices.size()));
}

} // namespace engine
