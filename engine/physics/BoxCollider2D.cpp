/*
 * Builds the world outline of a box from its size, its offset and the transform.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/Transform.h"

namespace engine
{

ColliderShape2D BoxCollider2D::WorldShape() const
{
    Affine2D m = GetTransform().LocalToWorld();
    Vector2 h = size / 2;
    ColliderShape2D shape;
    // Each corner goes through the whole matrix, so rotation, skew and mirroring survive. The
    // corners must run around the box, because Contains walks them as edges.
    shape.corners = {m.Apply(offset + Vector2(-h.x, -h.y)), m.Apply(offset + Vector2(h.x, -h.y)),
                     m.Apply(offset + Vector2(h.x, h.y)), m.Apply(offset + Vector2(-h.x, h.y))};
    shape.center = m.Apply(offset);
    return shape;
}

} // namespace engine
