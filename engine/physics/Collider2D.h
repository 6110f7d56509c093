#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class b2Body;
class b2Fixture;

namespace engine
{

class PhysicsWorld;
class Rigidbody2D;

/// A collider's outline in world units: a box (possibly rotated or skewed by its parents) or a circle.
struct ColliderShape2D
{
    bool circle = false;
    /// Box corners, in order around the box.
    std::array<Vector2, 4> corners{};
    /// Circle centre and radius.
    Vector2 center;
    float radius = 0;

    bool Contains(Vector2 point) const;
    /// Axis-aligned world bounds (x, y: lower-left corner).
    Rect Bounds() const;
};

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or its parents;
/// without one it is a static shape that follows its transform when code moves it. Sizes scale with the
/// transform's lossy scale. Triggers report enter, stay and exit (OnTrigger*2D) and never push; solid
/// colliders report OnCollisionEnter2D and OnCollisionExit2D. Both objects of a pair are told.
class Collider2D : public Component
{
public:
    bool isTrigger = false;
    /// Centre of the shape in the object's local units.
    Vector2 offset;
    float friction = 0.4f;
    float bounciness = 0;

    /// Whether the (enabled) collider covers a world point.
    bool OverlapPoint(Vector2 worldPoint) const;
    /// World bounds of the shape.
    Rect Bounds() const;
    /// The body this collider moves with, or nullptr for a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    virtual ColliderShape2D WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider2D() override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

private:
    friend class PhysicsWorld;

    // Live simulation state; a copy (Instantiate) starts without any.
    struct Runtime
    {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }

        std::weak_ptr<PhysicsWorld> world;
        bool registered = false;
        std::size_t order = 0;
        /// A static body of its own when no Rigidbody2D carries it.
        b2Body* ownBody = nullptr;
        std::uint64_t ownBodyVersion = 0;
        b2Fixture* fixture = nullptr;
        Rigidbody2D* attachedTo = nullptr;
        /// AttachedRigidbody's answer, valid while the engine's structure version is this one.
        mutable Rigidbody2D* foundBody = nullptr;
        mutable std::uint64_t foundVersion = 0;
        // What the fixture was built from, in the body's frame.
        ColliderShape2D builtShape;
        bool builtTrigger = false;
        float builtFriction = 0;
        float builtBounciness = 0;
    };
    Rigidbody2D* FindRigidbody() const;
    Runtime runtime;
};

} // namespace engine
