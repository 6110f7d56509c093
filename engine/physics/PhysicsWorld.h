#pragma once

#include "engine/Module.h"
#include "engine/core/Math.h"
#include "engine/input/PointerTargets.h"
#include "engine/physics/ContactTracker.h"

#include <memory>
#include <vector>

class b2World;
class b2Body;

namespace engine
{

class Collider2D;
class Engine;
class Rigidbody2D;

/// One engine's physics module: its Box2D world and the bodies and colliders in it, stepped at PHYSICS with
/// the frame's game time (skipped while it is 0), followed by the contact callbacks. Owned by the engine's
/// module table; components keep a weak reference. No component code runs inside Box2D's Step: the contact
/// listener only records, and the callbacks follow the step.
class PhysicsWorld : public Module,
                     public PointerHitProvider,
                     public std::enable_shared_from_this<PhysicsWorld>
{
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    /// The engine's world (throws when it was not booted with one).
    static PhysicsWorld& For(Engine& engine);
    /// The engine's world if it has one.
    static PhysicsWorld* Find(Engine& engine);
    /// The current engine's world if there is a current engine with one.
    static PhysicsWorld* Current();

    std::vector<Slot> Slots() const override { return {{Phase::PHYSICS, 0}}; }
    void Run(Phase phase) override;

    void Register(Rigidbody2D& body);
    /// `notify`: partners of its colliders are told the contacts ended (never from a destructor).
    void Unregister(Rigidbody2D& body, bool notify);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider, bool notify);

    /// Brings Box2D up to date with one body's settings and transform.
    void SyncBody(Rigidbody2D& body);
    /// The PHYSICS phase: sync, step by `seconds` (nothing when 0), write poses back, deliver contacts.
    void Tick(float seconds);

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    /// Enabled colliders covering a world point, topmost first (sorting order, then the latest enabled).
    std::vector<Collider2D*> CollidersAt(Vector2 worldPoint) const;
    void CollectHits(Vector2 screenPixel, Vector2 worldPoint, std::vector<PointerHit>& hits) override;

    /// Sorting layer × 100000 + sorting order of the first SortingInfo on the collider's object; 0 without.
    static long long SortingOrderOf(const Collider2D& collider);

private:
    class Listener;
    class Filter;

    void SyncCollider(Collider2D& collider);
    void DestroyFixture(Collider2D& collider);
    void ApplyMass(Rigidbody2D& body);
    void WriteBack();
    std::vector<std::pair<Collider2D*, Collider2D*>> TriggerOverlaps();
    void Deliver(const std::vector<ContactTracker::Change>& changes);
    void DeliverExits(const std::vector<ContactTracker::Change>& exits);

    std::unique_ptr<Listener> listener;
    std::unique_ptr<Filter> filter;
    std::unique_ptr<b2World> world;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    ContactTracker tracker;
    std::size_t nextOrder = 0;
};

} // namespace engine
