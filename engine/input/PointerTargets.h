#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine
{

class GameObject;

/// One object under the pointer. UI hits are always above world hits; within a kind, larger order is on
/// top, and of equal orders the one listed first (providers list their hits topmost first).
struct PointerHit
{
    GameObject* object = nullptr;
    bool ui = false;
    /// For UI: canvas sort order × 100000 + position in draw order; for the world: sorting layer × 100000 +
    /// sorting order.
    long long order = 0;
};

/// Something that can tell what lies under a pointer position (the UI canvases, the physics world).
class PointerHitProvider
{
public:
    virtual ~PointerHitProvider() = default;
    virtual void CollectHits(Vector2 screenPixel, Vector2 worldPoint, std::vector<PointerHit>& hits) = 0;
};

/// The hit providers input routing asks, in the order added. Part of the engine's input module; the boot
/// adds the UI's and the physics world's.
class PointerTargets
{
public:
    void Add(PointerHitProvider* provider);
    void Remove(PointerHitProvider* provider);
    const std::vector<PointerHitProvider*>& All() const { return providers; }

private:
    std::vector<PointerHitProvider*> providers;
};

} // namespace engine
