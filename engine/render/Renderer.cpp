/*
 * Finds the upright rectangle that encloses a local rectangle after an affine map, by mapping its
 * four corners and taking their extremes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine
{

Rect TransformedBounds(const Affine2D& toWorld, const Rect& local)
{
    Vector2 p[4] = {toWorld.Apply({local.x, local.y}), toWorld.Apply({local.x + local.width, local.y}),
                    toWorld.Apply({local.x, local.y + local.height}),
                    toWorld.Apply({local.x + local.width, local.y + local.height})};
    // Starting from a real corner keeps the origin out of the result. A 2×2 square turned 45°
    // gives about 2.83×2.83.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vector2& q : p)
    {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
