#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class b2Body;

namespace engine
{

class PhysicsWorld;

enum class RigidbodyType2D
{
    DYNAMIC,
    KINEMATIC,
    STATIC
};

enum class ForceMode2D
{
    /// Newtons, spread over the next step.
    FORCE,
    /// An instantaneous change of momentum (kg·units/s).
    IMPULSE
};

/// Axes the simulation may not move the body along. Freezing a position keeps that coordinate where it was
/// when the freeze was set (or where code last put the transform), whatever impulses or gravity say.
struct RigidbodyConstraints2D
{
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;

    bool Any() const { return freezePositionX || freezePositionY || freezeRotation; }
    bool operator==(const RigidbodyConstraints2D&) const = default;
};

/// A body in the engine's physics world. The settings below are public and read at every physics step
/// (and before each operation), so a scene may set them right after adding the component. The body follows
/// its transform when code moves it and writes the simulated pose back after each step. Colliders on this
/// object and on children without a body of their own are its shapes.
class Rigidbody2D : public Behaviour<Rigidbody2D>
{
public:
    RigidbodyType2D bodyType = RigidbodyType2D::DYNAMIC;
    float gravityScale = 1;
    /// Kilograms, for dynamic bodies; 0 or less counts as 1.
    float mass = 1;
    /// Linear and angular damping (1/s).
    float linearDrag = 0;
    float angularDrag = 0.05f;
    RigidbodyConstraints2D constraints;
    /// False takes the body out of the simulation: it neither moves nor touches anything.
    bool simulated = true;

    bool IsKinematic() const { return bodyType == RigidbodyType2D::KINEMATIC; }
    /// true: KINEMATIC; false: DYNAMIC.
    void SetKinematic(bool value);

    /// Units per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::FORCE);
    /// The simulated world pose (the transform's until the body exists).
    Vector2 Position() const;
    float Rotation() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody2D() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    // Live simulation state; a copy (Instantiate) starts without any.
    struct Runtime
    {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }

        std::weak_ptr<PhysicsWorld> world;
        b2Body* body = nullptr;
        bool registered = false;
        std::size_t order = 0;
        // What the body was last given, to notice changed settings.
        RigidbodyType2D type = RigidbodyType2D::DYNAMIC;
        float gravityScale = 1;
        float mass = 1;
        float linearDrag = 0;
        float angularDrag = 0;
        RigidbodyConstraints2D constraints;
        bool simulated = true;
        bool massDirty = true;
        std::uint64_t transformVersion = 0;
        Vector2 frozenPosition;
        Vector2 writtenPosition;
        float writtenAngle = 0;
        // Asked for before the body existed.
        Vector2 pendingVelocity;
        float pendingAngularVelocity = 0;
    };
    /// The body, with the current settings applied; nullptr when not in a world.
    b2Body* LiveBody();
    Runtime runtime;
};

} // namespace engine
