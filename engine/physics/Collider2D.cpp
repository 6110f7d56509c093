#include "engine/physics/Collider2D.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}
} // namespace

bool ColliderShape2D::Contains(Vector2 point) const
{
    if (circle)
    {
        Vector2 d = point - center;
        return d.x * d.x + d.y * d.y <= radius * radius;
    }
    float area = 0;
    for (std::size_t i = 0; i < 4; ++i)
        area += Cross(corners[i], corners[(i + 1) % 4]);
    if (std::fabs(area) < 1e-12f)
        return false;
    // Inside a convex outline: on the same side of every edge (either winding, as mirrored scales flip it).
    float sign = area > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < 4; ++i)
    {
        Vector2 a = corners[i], b = corners[(i + 1) % 4];
        if (sign * Cross(b - a, point - a) < -1e-6f * (b - a).Length())
            return false;
    }
    return true;
}

Rect ColliderShape2D::Bounds() const
{
    if (circle)
        return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners)
    {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const
{
    return runtime.registered && WorldShape().Contains(worldPoint);
}

Rect Collider2D::Bounds() const
{
    return WorldShape().Bounds();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const
{
    // Asked for every collider at every step: the walk up the parents is redone only when a parent, a
    // component or a body's place in the world changed.
    if (!Engine::HasCurrent())
        return FindRigidbody();
    const std::uint64_t version = Engine::Current().StructureVersion();
    if (runtime.foundVersion != version)
    {
        runtime.foundBody = FindRigidbody();
        runtime.foundVersion = version;
    }
    return runtime.foundBody;
}

Rigidbody2D* Collider2D::FindRigidbody() const
{
    // A body marked for destruction still carries its colliders until the end of the frame.
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->runtime.registered)
                return rb;
    return nullptr;
}

void Collider2D::OnEnable()
{
    PhysicsWorld::For(Engine::Current()).Register(*this);
}

void Collider2D::OnDisable()
{
    if (auto world = runtime.world.lock())
        world->Unregister(*this, true);
}

Collider2D::~Collider2D()
{
    if (auto world = runtime.world.lock())
        world->Unregister(*this, false);
}

} // namespace engine
