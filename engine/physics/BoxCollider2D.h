#pragma once

#include "engine/physics/Collider2D.h"

namespace engine
{

/// A box of `size` local units centred on `offset`.
class BoxCollider2D : public Collider2D
{
public:
    Vector2 size{1, 1};

    ColliderShape2D WorldShape() const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
};

} // namespace engine
