#pragma once

#include "engine/GameSettings.h"

namespace engine
{
class Engine;
class Services;

/// The one start-up of an engine, for the program and the test harness alike: builds the module table in
/// its fixed order and wires the modules to each other.
///
/// | order | module           | phases (order)                 | owns |
/// |-------|------------------|--------------------------------|-----------------------------------------------|
/// | 1     | InputSystem      | INPUT (0)                      | pointer routing, polled keys, hit providers
/// | | 2     | PhysicsWorld     | PHYSICS (0)                    | the Box2D world, bodies, colliders,
/// contacts  | | 3     | AnimationModule  | ANIMATION (0)                  | the enabled animators | | 4 |
/// RenderModule     | END_OF_FRAME (0), DRAW (0)     | trails, the UI hit provider, sorting layers   | | 5 |
/// PlatformModule   | END_OF_FRAME (100), pause/quit | the store's commits, the reminder companion   |
///
/// Call once, right after making the engine; modules are never installed later or on first use.
void Boot(Engine& engine, Services& services, const GameSettings& settings);
} // namespace engine
