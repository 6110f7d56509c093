#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine
{

class Collider2D;

/// Queries and settings of the current engine's physics world.
class Physics2D
{
public:
    /// The topmost enabled collider covering a world point (higher sorting first), or nullptr.
    static Collider2D* OverlapPoint(Vector2 worldPoint);
    /// Every enabled collider covering a world point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
    /// Units per second squared; (0, -9.81) until set.
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;
};

} // namespace engine
