/*
 * Forwards static queries and settings to the physics world of the current engine. The reading
 * calls accept that there is no world and answer with nothing found or the default gravity.
 */
#include "engine/physics/Physics2D.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine
{

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world)
        return nullptr;
    auto found = world->CollidersAt(worldPoint);
    // CollidersAt sorts topmost first, so the front one is the answer.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->CollidersAt(worldPoint) : std::vector<Collider2D*>{};
}

Vector2 Physics2D::Gravity()
{
    PhysicsWorld* world = PhysicsWorld::Current();
    // The same value the PhysicsWorld constructor sets, so the answer does not change when the
    // world appears.
    return world ? world->Gravity() : Vector2(0, -9.81f);
}

void Physics2D::SetGravity(Vector2 gravity)
{
    PhysicsWorld::For(Engine::Current()).SetGravity(gravity);
}

} // namespace engine
