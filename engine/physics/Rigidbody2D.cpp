/*
 * Connects the body component to its PhysicsWorld: enabling registers it, disabling and
 * destruction unregister it. Setters and AddForce go through LiveBody, which syncs settings and
 * transform first; getters read the Box2D body as it stands, without a sync. While there is no
 * body, velocities wait in the runtime's pending fields and the pose comes from the transform.
 * Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <box2d/box2d.h>

namespace engine
{

void Rigidbody2D::SetKinematic(bool value)
{
    bodyType = value ? RigidbodyType2D::KINEMATIC : RigidbodyType2D::DYNAMIC;
}

// Reads the pointer only after SyncBody, so callers get the body as that call leaves it; they must
// handle nullptr.
b2Body* Rigidbody2D::LiveBody()
{
    auto world = runtime.world.lock();
    if (!world || !runtime.registered)
        return nullptr;
    world->SyncBody(*this);
    return runtime.body;
}

Vector2 Rigidbody2D::Velocity() const
{
    // The world is checked first because Box2D frees its bodies with it, which would leave this
    // raw pointer dangling.
    if (!runtime.world.expired() && runtime.body)
        return {runtime.body->GetLinearVelocity().x, runtime.body->GetLinearVelocity().y};
    return runtime.pendingVelocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity)
{
    if (b2Body* body = LiveBody())
        body->SetLinearVelocity({velocity.x, velocity.y});
    else
        runtime.pendingVelocity = velocity;
}

float Rigidbody2D::AngularVelocity() const
{
    if (!runtime.world.expired() && runtime.body)
        return runtime.body->GetAngularVelocity() / math::DegToRad;
    return runtime.pendingAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    if (b2Body* body = LiveBody())
        body->SetAngularVelocity(degreesPerSecond * math::DegToRad);
    else
        runtime.pendingAngularVelocity = degreesPerSecond;
}

// Without a body, an impulse of 6 on mass 2 adds 3 to the pending velocity; forces are dropped.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode)
{
    if (b2Body* body = LiveBody())
    {
        // The true argument wakes a sleeping body, which would otherwise ignore the push.
        if (mode == ForceMode2D::IMPULSE)
            body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
        else
            body->ApplyForceToCenter({force.x, force.y}, true);
        return;
    }
    // Not in a world yet: an impulse still tells, a force has no step to act in.
    if (mode == ForceMode2D::IMPULSE && bodyType == RigidbodyType2D::DYNAMIC)
        runtime.pendingVelocity += force / (mass > 0 ? mass : 1);
}

Vector2 Rigidbody2D::Position() const
{
    if (!runtime.world.expired() && runtime.body)
        return {runtime.body->GetPosition().x, runtime.body->GetPosition().y};
    return GetTransform().Position();
}

float Rigidbody2D::Rotation() const
{
    if (!runtime.world.expired() && runtime.body)
        return runtime.body->GetAngle() / math::DegToRad;
    return GetTransform().Rotation();
}

void Rigidbody2D::OnEnable()
{
    PhysicsWorld::For(Engine::Current()).Register(*this);
}

void Rigidbody2D::OnDisable()
{
    if (auto world = runtime.world.lock())
        world->Unregister(*this, true);
}

Rigidbody2D::~Rigidbody2D()
{
    if (auto world = runtime.world.lock())
        world->Unregister(*this, false);
}

} // namespace engine
