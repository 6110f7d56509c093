#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine
{

class GameObject;

/// A 2D affine map: world = [a c; b d] * local + (tx, ty).
struct Affine2D
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale);
};

/// Position, rotation (degrees, counter-clockwise) and scale of a game object relative to its parent.
/// Owned by its GameObject; parent and children live there too.
class Transform
{
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}

    Vector2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vector2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector2 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vector2 s);

    Vector2 Position() const;
    void SetPosition(Vector2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector2 LossyScale() const;

    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }

    /// Changes whenever this transform or an ancestor is moved by code (physics uses it to follow).
    std::uint64_t Version() const;

private:
    friend class GameObject;
    void Touch();

    GameObject* owner;
    Vector2 localPosition;
    float localRotation = 0;
    Vector2 localScale{1, 1};
    std::uint64_t version = 0;
};

} // namespace engine
