/*
 * Computes world placement on demand from local position, rotation and scale by walking up the
 * parents; no world value is stored. World setters convert into the parent's space and store local
 * values. The setters stamp a fresh number from one global counter, which lets Version() show a
 * change anywhere up the chain.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine
{
namespace
{
std::uint64_t& GlobalVersion()
{
    static std::uint64_t version = 0;
    return version;
}
} // namespace

Affine2D Affine2D::operator*(const Affine2D& o) const
{
    // The right operand is applied first, so parent * local takes a local point into the parent's
    // space and then out to the world.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const
{
    float det = a * d - b * c;
    // A zero scale on either axis collapses the matrix; a default Affine2D is returned in place of
    // dividing by zero.
    if (det == 0)
        return {};
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Undoes the translation through the inverted linear part: with scale 2 and tx 10, r.a is 0.5
    // and r.tx is -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::TRS(Vector2 position, float degrees, Vector2 scale)
{
    float rad = degrees * math::DegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

void Transform::Touch()
{
    version = ++GlobalVersion();
}

void Transform::SetLocalPosition(Vector2 p)
{
    localPosition = p;
    Touch();
}

void Transform::SetLocalRotation(float degrees)
{
    localRotation = degrees;
    Touch();
}

void Transform::SetLocalScale(Vector2 s)
{
    localScale = s;
    Touch();
}

Affine2D Transform::LocalToWorld() const
{
    Affine2D local = Affine2D::TRS(localPosition, localRotation, localScale);
    if (GameObject* parent = owner->Parent())
        return parent->GetTransform().LocalToWorld() * local;
    return local;
}

Vector2 Transform::Position() const
{
    if (GameObject* parent = owner->Parent())
        return parent->GetTransform().TransformPoint(localPosition);
    return localPosition;
}

void Transform::SetPosition(Vector2 world)
{
    if (GameObject* parent = owner->Parent())
        SetLocalPosition(parent->GetTransform().InverseTransformPoint(world));
    else
        SetLocalPosition(world);
}

float Transform::Rotation() const
{
    float r = localRotation;
    for (GameObject* p = owner->Parent(); p; p = p->Parent())
        r += p->GetTransform().localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees)
{
    float parentRotation = owner->Parent() ? owner->Parent()->GetTransform().Rotation() : 0;
    SetLocalRotation(worldDegrees - parentRotation);
}

Vector2 Transform::LossyScale() const
{
    Vector2 s = localScale;
    for (GameObject* p = owner->Parent(); p; p = p->Parent())
        s = {s.x * p->GetTransform().localScale.x, s.y * p->GetTransform().localScale.y};
    return s;
}

std::uint64_t Transform::Version() const
{
    std::uint64_t v = version;
    // A parent at 7 and a child at 5 give 7; touching either one next yields a number above both,
    // so the maximum rises.
    for (GameObject* p = owner->Parent(); p; p = p->Parent())
        v = std::max(v, p->GetTransform().version);
    return v;
}

} // namespace engine
