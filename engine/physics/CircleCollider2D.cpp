/*
 * Builds the world outline of a circle from its radius, its offset and the transform.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

ColliderShape2D CircleCollider2D::WorldShape() const
{
    const Transform& t = GetTransform();
    Vector2 scale = t.LossyScale();
    ColliderShape2D shape;
    shape.circle = true;
    shape.center = t.TransformPoint(offset);
    // Radius 0.5 under scale (2, -3) gives 1.5: the sign is dropped and the circle stays round.
    shape.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

} // namespace engine
