#pragma once

#include "engine/physics/Collider2D.h"

namespace engine
{

/// A circle of `radius` local units centred on `offset`; the radius scales with the larger of the
/// transform's lossy scale axes.
class CircleCollider2D : public Collider2D
{
public:
    float radius = 0.5f;

    ColliderShape2D WorldShape() const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
};

} // namespace engine
