/*
 * Mirrors rigidbody and collider components into a Box2D world, steps it and reports who touches
 * whom. Tick leads: it syncs bodies, colliders and masses, steps, writes the poses back to the
 * transforms, then passes the recorded solid contacts and the trigger overlaps to the tracker and
 * delivers the changes. Each component's runtime holds copies of the settings last given to Box2D,
 * and syncing compares against them. Box2D is locked during the step, so the listener only records
 * and game code runs afterwards. Point queries use the components' own shapes instead of the Box2D
 * fixtures.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Interfaces.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine
{
namespace
{
constexpr float RadToDeg = 180.0f / 3.14159265358979f;

b2Vec2 ToB2(Vector2 v)
{
    return {v.x, v.y};
}

Vector2 FromB2(b2Vec2 v)
{
    return {v.x, v.y};
}

b2BodyType ToB2(RigidbodyType2D type)
{
    switch (type)
    {
    case RigidbodyType2D::KINEMATIC:
        return b2_kinematicBody;
    case RigidbodyType2D::STATIC:
        return b2_staticBody;
    case RigidbodyType2D::DYNAMIC:
        break;
    }
    return b2_dynamicBody;
}

// SyncCollider stores the collider's address in the fixture, and Unregister destroys the fixture
// before the collider goes, so the address stays valid while the fixture exists.
Collider2D* ColliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

/// The shape in a body's frame (Box2D fixtures are given in body coordinates).
ColliderShape2D ToBodyFrame(const ColliderShape2D& world, const b2Transform& body)
{
    // A body transform only rotates and moves, so the radius is copied unchanged. With an
    // unrotated body at (10, 0), the world corner (10.5, 0.5) becomes (0.5, 0.5).
    ColliderShape2D local = world;
    local.center = FromB2(b2MulT(body, ToB2(world.center)));
    for (auto& corner : local.corners)
        corner = FromB2(b2MulT(body, ToB2(corner)));
    return local;
}

// Converting a shape into the frame of a moving body leaves rounding noise, and an exact
// comparison would rebuild fixtures because of it. The tolerance grows with the coordinates:
// 0.0001 near zero, 0.01 at 99.
bool Close(const ColliderShape2D& x, const ColliderShape2D& y)
{
    auto near = [](Vector2 a, Vector2 b)
    {
        float scale = 1 + std::max(std::fabs(a.x), std::fabs(a.y));
        return std::fabs(a.x - b.x) <= 1e-4f * scale && std::fabs(a.y - b.y) <= 1e-4f * scale;
    };
    if (x.circle != y.circle)
        return false;
    if (x.circle)
        return near(x.center, y.center) && std::fabs(x.radius - y.radius) <= 1e-4f * (1 + x.radius);
    for (std::size_t i = 0; i < x.corners.size(); ++i)
        if (!near(x.corners[i], y.corners[i]))
            return false;
    return true;
}

/// Too small for Box2D (it welds points closer than its slop): such a collider still answers point queries.
bool Degenerate(const ColliderShape2D& shape)
{
    // With Box2D's usual slop of 0.005 the limit is 0.01 units. One short side is enough to rule a
    // box out.
    const float minimum = 2 * b2_linearSlop;
    if (shape.circle)
        return shape.radius < minimum;
    for (std::size_t i = 0; i < 4; ++i)
        if (Vector2::Distance(shape.corners[i], shape.corners[(i + 1) % 4]) < minimum)
            return true;
    return false;
}

// A root object has depth 0, its child 1.
int Depth(const GameObject& object)
{
    int depth = 0;
    for (const GameObject* o = object.Parent(); o; o = o->Parent())
        ++depth;
    return depth;
}

/// Keeps Box2D's destruction-time EndContact calls out of the record while a collider leaves: its exits are
/// delivered directly.
class Quiet
{
public:
    // The old value is restored rather than true, so one Quiet inside another does not switch
    // recording on too early.
    explicit Quiet(bool& flag) : flag(flag), old(flag) { flag = false; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    ~Quiet() { flag = old; }

private:
    bool& flag;
    bool old;
};
} // namespace

/// Runs inside Step with the world locked: records, never calls game code.
class PhysicsWorld::Listener : public b2ContactListener
{
public:
    void BeginContact(b2Contact* contact) override { Record(true, contact); }
    void EndContact(b2Contact* contact) override { Record(false, contact); }
    // Empties the record, so an event reaches the tracker once.
    std::vector<ContactTracker::Event> Take() { return std::exchange(events, {}); }

    bool recording = true;

private:
    // Contacts also end outside the step, when SyncCollider destroys a fixture; those events wait
    // here for the next Take. Handles are stored because a collider may die before then.
    void Record(bool begin, b2Contact* contact)
    {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!recording || a->IsSensor() || b->IsSensor())
            return;
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        if (ca && cb)
            events.push_back({begin, Handle<Collider2D>(ca), Handle<Collider2D>(cb)});
    }

    std::vector<ContactTracker::Event> events;
};

/// Box2D makes no sensor contacts between two non-dynamic bodies (a kinematic trigger over a static
/// collider), so triggers are found by overlap tests after the step instead and take no part in Box2D's
/// contacts.
class PhysicsWorld::Filter : public b2ContactFilter
{
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        if (a->IsSensor() || b->IsSensor())
            return false;
        // The base class applies Box2D's own category, mask and group rules to the solid pairs.
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

PhysicsWorld::PhysicsWorld()
    : listener(std::make_unique<Listener>()), filter(std::make_unique<Filter>()),
      world(std::make_unique<b2World>(b2Vec2(0, -9.81f)))
{
    // Box2D keeps only the raw pointers, so the listener and the filter must outlive the world.
    world->SetContactListener(listener.get());
    world->SetContactFilter(filter.get());
}

PhysicsWorld::~PhysicsWorld()
{
    // Components that outlive the engine (objects outside any scene) must not reach freed Box2D memory.
    for (Rigidbody2D* rb : bodies)
    {
        rb->runtime.body = nullptr;
        // With this off, a late Unregister returns at once and FindRigidbody passes the body over.
        rb->runtime.registered = false;
    }
    for (Collider2D* c : colliders)
    {
        c->runtime.ownBody = nullptr;
        c->runtime.fixture = nullptr;
        c->runtime.attachedTo = nullptr;
        c->runtime.registered = false;
    }
    // Frees every body and fixture while the listener and filter still exist, as destroying the
    // world may still refer to them.
    world.reset();
}

PhysicsWorld& PhysicsWorld::For(Engine& engine)
{
    return engine.GetModule<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find(Engine& engine)
{
    return engine.FindModule<PhysicsWorld>();
}

void PhysicsWorld::Run(Phase)
{
    // One step of the frame's delta time per call, whatever its length; it is not split into fixed
    // steps.
    Tick(Time::DeltaTime());
}

PhysicsWorld* PhysicsWorld::Current()
{
    return Engine::HasCurrent() ? Find(Engine::Current()) : nullptr;
}

Vector2 PhysicsWorld::Gravity() const
{
    return FromB2(world->GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity)
{
    world->SetGravity(ToB2(gravity));
    // A sleeping body takes no part in the simulation and would hang in place under the new
    // gravity until something touched it.
    for (Rigidbody2D* rb : bodies)
        if (rb->runtime.body)
            rb->runtime.body->SetAwake(true);
}

void PhysicsWorld::Register(Rigidbody2D& rb)
{
    auto& r = rb.runtime;
    if (r.registered)
        return;
    Engine::TouchCurrentStructure(); // colliders find their body again
    // The component holds the world weakly, so it neither keeps it alive nor reaches it once it is
    // gone. This needs the world to be owned by a shared_ptr.
    r.world = weak_from_this();
    r.registered = true;
    r.order = nextOrder++;
    bodies.push_back(&rb);
    SyncBody(rb); // the body exists at once, so velocities and forces work from the first frame
}

void PhysicsWorld::Unregister(Rigidbody2D& rb, bool notify)
{
    auto& r = rb.runtime;
    if (!r.registered)
        return;
    // Exits are gathered here and told at the very end, because a handler may register or
    // unregister components, which would disturb the walk over the colliders and find this body
    // half removed.
    std::vector<ContactTracker::Change> exits;
    {
        Quiet quiet(listener->recording);
        for (Collider2D* c : colliders)
            if (c->runtime.attachedTo == &rb)
            {
                // The fixtures die with the body, so the pairs of its colliders end here. The
                // colliders themselves stay registered.
                auto removed = tracker.Remove(*c);
                exits.insert(exits.end(), removed.begin(), removed.end());
                DestroyFixture(*c); // it moves to another body at the next step
            }
        if (r.body)
            world->DestroyBody(r.body);
    }
    Engine::TouchCurrentStructure(); // colliders find their body again
    r.body = nullptr;
    r.registered = false;
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &rb), bodies.end());
    if (notify)
        DeliverExits(exits);
}

void PhysicsWorld::Register(Collider2D& collider)
{
    auto& r = collider.runtime;
    if (r.registered)
        return;
    r.world = weak_from_this();
    r.registered = true;
    r.order = nextOrder++;
    colliders.push_back(&collider); // its fixture is built at the next step, once its body is known
}

void PhysicsWorld::Unregister(Collider2D& collider, bool notify)
{
    auto& r = collider.runtime;
    if (!r.registered)
        return;
    // The tracker forgets the pairs now and returns the exits owed, so the next Update does not
    // report them a second time.
    auto exits = tracker.Remove(collider);
    {
        Quiet quiet(listener->recording);
        DestroyFixture(collider);
        // Only a collider without a rigidbody has a body of its own. Otherwise just the fixture
        // goes and the rigidbody stays.
        if (r.ownBody)
            world->DestroyBody(r.ownBody);
    }
    r.ownBody = nullptr;
    r.registered = false;
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
    // The collider's destructor passes false: an object in the middle of its destruction must not
    // be handed to game code.
    if (notify)
        DeliverExits(exits);
}

// The first call creates the Box2D body from the component's fields. Later calls compare those
// fields with the copies in runtime and pass on only what changed, so code may write the fields
// freely between steps.
void PhysicsWorld::SyncBody(Rigidbody2D& rb)
{
    auto& r = rb.runtime;
    Transform& t = rb.GetTransform();
    if (!r.body)
    {
        b2BodyDef def;
        def.type = ToB2(rb.bodyType);
        def.position = ToB2(t.Position());
        def.angle = t.Rotation() * math::DegToRad;
        def.gravityScale = rb.gravityScale;
        def.fixedRotation = rb.constraints.freezeRotation;
        def.enabled = rb.simulated;
        // Negative drag would speed the body up, so it counts as zero.
        def.linearDamping = std::max(0.0f, rb.linearDrag);
        def.angularDamping = std::max(0.0f, rb.angularDrag);
        // The pending velocities are consumed by the new body and cleared below, so a body created
        // later does not start with them again. The angular one is in degrees.
        def.linearVelocity = ToB2(r.pendingVelocity);
        def.angularVelocity = r.pendingAngularVelocity * math::DegToRad;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
        r.body = world->CreateBody(&def);
        r.type = rb.bodyType;
        r.gravityScale = rb.gravityScale;
        r.mass = rb.mass;
        r.linearDrag = rb.linearDrag;
        r.angularDrag = rb.angularDrag;
        r.constraints = rb.constraints;
        r.simulated = rb.simulated;
        r.massDirty = true;
        // Remembered so that the next sync does not take the starting pose for a move made by
        // code.
        r.transformVersion = t.Version();
        r.frozenPosition = r.writtenPosition = FromB2(def.position);
        r.writtenAngle = def.angle;
        r.pendingVelocity = {};
        r.pendingAngularVelocity = 0;
        ApplyMass(rb);
        return;
    }
    b2Body* body = r.body;
    if (rb.bodyType != r.type)
    {
        body->SetType(ToB2(rb.bodyType));
        r.type = rb.bodyType;
        // SetType makes Box2D recompute the mass from the fixtures, which discards the component's
        // mass until ApplyMass runs again.
        r.massDirty = true;
    }
    if (rb.gravityScale != r.gravityScale)
    {
        body->SetGravityScale(rb.gravityScale);
        // A sleeping body would not react to the new scale.
        body->SetAwake(true);
        r.gravityScale = rb.gravityScale;
    }
    if (rb.constraints.freezeRotation != r.constraints.freezeRotation)
    {
        body->SetFixedRotation(rb.constraints.freezeRotation);
        // SetFixedRotation also recomputes the mass data, so the component's mass has to be
        // applied again.
        r.massDirty = true;
    }
    // An axis freezes where the body is when the constraint is switched on: at x = 4 it is held at
    // 4. The old constraints are needed to see the switch, so they are overwritten only
    // afterwards.
    if (rb.constraints.freezePositionX && !r.constraints.freezePositionX)
        r.frozenPosition.x = body->GetPosition().x;
    if (rb.constraints.freezePositionY && !r.constraints.freezePositionY)
        r.frozenPosition.y = body->GetPosition().y;
    r.constraints = rb.constraints;
    if (rb.simulated != r.simulated)
    {
        body->SetEnabled(rb.simulated);
        r.simulated = rb.simulated;
    }
    if (rb.linearDrag != r.linearDrag || rb.angularDrag != r.angularDrag)
    {
        body->SetLinearDamping(std::max(0.0f, rb.linearDrag));
        body->SetAngularDamping(std::max(0.0f, rb.angularDrag));
        r.linearDrag = rb.linearDrag;
        r.angularDrag = rb.angularDrag;
    }
    if (rb.mass != r.mass)
    {
        r.mass = rb.mass;
        r.massDirty = true;
    }
    if (t.Version() != r.transformVersion)
    {
        // Code moved the transform (or a parent): the body jumps there and keeps its velocity.
        Vector2 position = t.Position();
        float angle = t.Rotation() * math::DegToRad;
        body->SetTransform(ToB2(position), angle);
        body->SetAwake(true);
        // The frozen position moves along; otherwise WriteBack would pull the body back to where
        // it was held before.
        r.frozenPosition = r.writtenPosition = position;
        r.writtenAngle = angle;
        r.transformVersion = t.Version();
    }
    if (r.massDirty)
        ApplyMass(rb);
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb)
{
    auto& r = rb.runtime;
    // Cleared for non-dynamic bodies too, which need no mass; turning dynamic later sets it again
    // in SyncBody.
    r.massDirty = false;
    b2Body* body = r.body;
    if (!body || body->GetType() != b2_dynamicBody)
        return;
    // Box2D derives mass from density and area; the component states it directly, keeping the shapes'
    // centre and scaling their inertia.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // A mass of zero or less counts as 1.
    float mass = rb.mass > 0 ? rb.mass : 1;
    // A 1 by 2 box at density 1 has mass 2; with a component mass of 6 its inertia is multiplied
    // by 3. Without any area there is nothing to scale, so the body becomes a point mass at its
    // origin with no inertia.
    if (data.mass > 0)
        data.I *= mass / data.mass;
    else
        data = b2MassData{mass, b2Vec2(0, 0), 0};
    data.mass = mass;
    body->SetMassData(&data);
}

void PhysicsWorld::DestroyFixture(Collider2D& collider)
{
    auto& r = collider.runtime;
    if (r.fixture)
    {
        r.fixture->GetBody()->DestroyFixture(r.fixture);
        r.fixture = nullptr;
        // Losing a shape changes the centre and the inertia of the body that stays.
        if (r.attachedTo)
            r.attachedTo->runtime.massDirty = true;
    }
    // Cleared even without a fixture, so unregistering that rigidbody no longer counts this
    // collider as its own.
    r.attachedTo = nullptr;
}

// Chooses the body that carries the collider, expresses the shape in that body's frame and
// rebuilds the fixture only if something differs from what it was built from. The bodies must be
// synced first, since the shape is converted with their current pose.
void PhysicsWorld::SyncCollider(Collider2D& collider)
{
    auto& r = collider.runtime;
    Rigidbody2D* rb = collider.AttachedRigidbody();
    b2Body* target = nullptr;
    if (rb)
    {
        // The collider has gained a rigidbody, so its static body goes. The fixture is destroyed
        // first, because DestroyBody would free it and leave r.fixture pointing at freed memory.
        if (r.ownBody)
        {
            DestroyFixture(collider);
            world->DestroyBody(r.ownBody);
            r.ownBody = nullptr;
        }
        target = rb->runtime.body;
    }
    else
    {
        Transform& t = collider.GetTransform();
        if (!r.ownBody)
        {
            // The fixture may still sit on a rigidbody that no longer carries this collider.
            DestroyFixture(collider);
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(t.Position());
            def.angle = t.Rotation() * math::DegToRad;
            r.ownBody = world->CreateBody(&def);
            r.ownBodyVersion = t.Version();
        }
        else if (t.Version() != r.ownBodyVersion)
        {
            // Moving the static body along with the transform leaves the local shape as it was: a
            // wall shifted from x = 0 to x = 5 keeps its fixture. A change of scale alters the
            // local shape and does rebuild it.
            r.ownBody->SetTransform(ToB2(t.Position()), t.Rotation() * math::DegToRad);
            r.ownBodyVersion = t.Version();
        }
        target = r.ownBody;
    }
    if (!target)
        return;

    // For a collider on a child object the local shape includes the child's place relative to the
    // body, so moving the child on its own also leads to a rebuild.
    ColliderShape2D local = ToBodyFrame(collider.WorldShape(), target->GetTransform());
    if (r.fixture && r.fixture->GetBody() == target && r.builtTrigger == collider.isTrigger &&
        r.builtFriction == collider.friction && r.builtBounciness == collider.bounciness &&
        Close(local, r.builtShape))
        return;

    // Rebuilt: Box2D ends its contacts now and begins them again in the step, and the tracker cancels the
    // two.
    DestroyFixture(collider);
    // No fixture is stored, so the test is repeated at the next Tick and a collider that has grown
    // gets its fixture then.
    if (Degenerate(local))
        return;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    if (local.circle)
    {
        circle.m_p = ToB2(local.center);
        circle.m_radius = local.radius;
        def.shape = &circle;
    }
    else
    {
        b2Vec2 points[4];
        for (std::size_t i = 0; i < 4; ++i)
            points[i] = ToB2(local.corners[i]);
        // Set builds the convex hull itself, so corners that a mirrored scale has put in clockwise
        // order are accepted.
        polygon.Set(points, 4);
        def.shape = &polygon;
    }
    // Only the proportions matter: ApplyMass scales the result to the component's mass.
    def.density = 1;
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    def.isSensor = collider.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    r.fixture = target->CreateFixture(&def);
    // Null for a static collider, which has no rigidbody whose mass would need care.
    r.attachedTo = rb;
    r.builtShape = local;
    r.builtTrigger = collider.isTrigger;
    r.builtFriction = collider.friction;
    r.builtBounciness = collider.bounciness;
    // CreateFixture recomputes the body's mass from density, so the component's mass must be
    // applied again before the step.
    if (rb)
        rb->runtime.massDirty = true;
}

void PhysicsWorld::Tick(float seconds)
{
    // Bodies first: colliders look up their body, and masses follow the fixtures.
    for (Rigidbody2D* rb : bodies)
        SyncBody(*rb);
    for (Collider2D* c : colliders)
        SyncCollider(*c);
    // Building or destroying fixtures marks masses dirty after SyncBody has already run, hence a
    // second pass.
    for (Rigidbody2D* rb : bodies)
        if (rb->runtime.massDirty)
            ApplyMass(*rb);
    // With time stopped the bodies and fixtures still follow their components, but nothing moves
    // and no contact is reported. Events recorded so far wait for the next real step.
    if (seconds <= 0)
        return;

    // Gravity scale 0 does not stop an impulse: frozen axes lose their velocity before and after the step.
    for (Rigidbody2D* rb : bodies)
    {
        const auto& frozen = rb->runtime.constraints;
        if (!rb->runtime.body || !(frozen.freezePositionX || frozen.freezePositionY))
            continue;
        b2Vec2 v = rb->runtime.body->GetLinearVelocity();
        if (frozen.freezePositionX)
            v.x = 0;
        if (frozen.freezePositionY)
            v.y = 0;
        rb->runtime.body->SetLinearVelocity(v);
    }
    world->Step(seconds, Physics2D::VelocityIterations, Physics2D::PositionIterations);
    WriteBack();

    // The overlaps are tested with the poses after the step, including the corrections WriteBack
    // made for frozen axes.
    auto changes = tracker.Update(listener->Take(), TriggerOverlaps());
    // Handlers run last, with Box2D unlocked and the transforms up to date, so they may create or
    // destroy bodies and colliders.
    Deliver(changes);
}

void PhysicsWorld::WriteBack()
{
    // Parents first, so a child body's pose is written after its parent moved it.
    std::vector<std::pair<int, Rigidbody2D*>> order;
    order.reserve(bodies.size());
    for (Rigidbody2D* rb : bodies)
        order.emplace_back(Depth(rb->GetGameObject()), rb);
    // Stable, so bodies of equal depth keep the order in which they registered.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [depth, rb] : order)
    {
        auto& r = rb->runtime;
        b2Body* body = r.body;
        // Disabled and static bodies are not moved by the step, so their transforms keep what code
        // gave them.
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody)
            continue;
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        // The solver can still push a body along a frozen axis when shapes collide, so the held
        // coordinate is put back and the velocity on that axis is dropped.
        if (r.constraints.freezePositionX || r.constraints.freezePositionY)
        {
            b2Vec2 held = p;
            b2Vec2 v = body->GetLinearVelocity();
            if (r.constraints.freezePositionX)
            {
                held.x = r.frozenPosition.x;
                v.x = 0;
            }
            if (r.constraints.freezePositionY)
            {
                held.y = r.frozenPosition.y;
                v.y = 0;
            }
            if (held != p)
                body->SetTransform(held, angle);
            body->SetLinearVelocity(v);
            p = held;
        }
        Transform& t = rb->GetTransform();
        // When a parent body moves by 1, the child's transform shifts with it, although Box2D left
        // the child's body at, say, x = 5. Writing the pose again puts the child back at 5, even
        // though the body itself has not moved.
        bool dragged = t.Version() != r.transformVersion; // a parent body was written above
        if (dragged || FromB2(p) != r.writtenPosition)
            t.SetPosition(FromB2(p));
        if (dragged || angle != r.writtenAngle)
            t.SetRotation(angle * RadToDeg);
        r.writtenPosition = FromB2(p);
        r.writtenAngle = angle;
        // Taken after the writes, so the next SyncBody does not mistake them for a move by code;
        // that would set the pose again and wake the body at every step.
        r.transformVersion = t.Version();
    }
}

std::vector<std::pair<Collider2D*, Collider2D*>> PhysicsWorld::TriggerOverlaps()
{
    struct Query : b2QueryCallback
    {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override
        {
            found.push_back(fixture);
            // True tells Box2D to go on with the search.
            return true;
        }
    };
    std::vector<std::pair<Collider2D*, Collider2D*>> overlaps;
    for (Collider2D* c : colliders)
    {
        b2Fixture* f = c->runtime.fixture;
        // Searches start from triggers only. A disabled body has no entries in the broad phase, so
        // its fixture has no AABB to ask for.
        if (!f || !f->IsSensor() || !f->GetBody()->IsEnabled())
            continue;
        const b2Body* body = f->GetBody();
        Query query;
        // This finds candidates by enlarged bounding boxes only; b2TestOverlap below decides on
        // the real shapes.
        world->QueryAABB(&query, f->GetAABB(0));
        for (b2Fixture* other : query.found)
        {
            const b2Body* otherBody = other->GetBody();
            Collider2D* oc = ColliderOf(other);
            // Shapes on the same body are skipped, so a character's trigger does not report the
            // character's own solid collider.
            if (other == f || otherBody == body || !oc)
                continue;
            // Two static shapes never report, as with solid contacts.
            if (body->GetType() == b2_staticBody && otherBody->GetType() == b2_staticBody)
                continue;
            if (b2TestOverlap(f->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                              otherBody->GetTransform()))
                overlaps.emplace_back(c, oc);
        }
    }
    return overlaps;
}

namespace
{
using Kind = ContactTracker::Kind;
using What = ContactTracker::What;

// The name only labels the call for Engine::Guard, so it must stay in line with the choice made in
// Call. Solid pairs have no stay, as the tracker produces none for them.
const char* CallbackName(Kind kind, What what)
{
    if (kind == Kind::SOLID)
        return what == What::EXIT ? "OnCollisionExit2D" : "OnCollisionEnter2D";
    switch (what)
    {
    case What::ENTER:
        return "OnTriggerEnter2D";
    case What::STAY:
        return "OnTriggerStay2D";
    case What::EXIT:
        break;
    }
    return "OnTriggerExit2D";
}

void Call(Component& c, Kind kind, What what, Collider2D& other)
{
    if (kind == Kind::SOLID)
    {
        if (what == What::EXIT)
            c.OnCollisionExit2D(other);
        else
            c.OnCollisionEnter2D(other);
        return;
    }
    switch (what)
    {
    case What::ENTER:
        c.OnTriggerEnter2D(other);
        break;
    case What::STAY:
        c.OnTriggerStay2D(other);
        break;
    case What::EXIT:
        c.OnTriggerExit2D(other);
        break;
    }
}

/// Tells the components of `self`'s object (and of its body's object) about `other`. Objects being destroyed
/// or switched off hear nothing.
void Notify(Kind kind, What what, Collider2D& self, const Handle<Collider2D>& other)
{
    std::vector<GameObject*> objects{&self.GetGameObject()};
    // A rigidbody on a parent hears about the colliders of its children. When both sit on one
    // object it is listed once, so its components are not told twice.
    if (Rigidbody2D* rb = self.AttachedRigidbody(); rb && &rb->GetGameObject() != objects.front())
        objects.push_back(&rb->GetGameObject());
    // Collected as handles before the first call, because a handler may add or destroy components.
    std::vector<Handle<Component>> receivers;
    for (GameObject* o : objects)
    {
        if (o->IsDestroyMarked() || !o->ActiveInHierarchy())
            continue;
        for (const auto& c : o->Components())
            if (c->HasAwoken() && c->IsEnabled() && !c->IsDestroyMarked())
                receivers.emplace_back(c.get());
    }
    const char* name = CallbackName(kind, what);
    for (const auto& h : receivers)
    {
        Component* c = h.Get();
        // Looked up again for each receiver: an earlier handler may have destroyed the other
        // collider, and then the remaining ones hear nothing.
        Collider2D* o = other.Get();
        if (!c || !o || !c->IsActiveAndEnabled() || c->IsDestroyMarked())
            continue;
        Engine::Guard(name, c, [&] { Call(*c, kind, what, *o); });
    }
}

void NotifyBoth(Kind kind, What what, const Handle<Collider2D>& a, const Handle<Collider2D>& b)
{
    if (Collider2D* ca = a.Get(); ca && b.Get())
        Notify(kind, what, *ca, b);
    // Both ends are checked again, since the handlers of the first side may have destroyed either
    // one.
    if (Collider2D* cb = b.Get(); cb && a.Get())
        Notify(kind, what, *cb, a);
}
} // namespace

void PhysicsWorld::Deliver(const std::vector<ContactTracker::Change>& changes)
{
    // Handlers may switch colliders off or destroy them; each change is checked again before it is told.
    for (const auto& change : changes)
    {
        bool alive = change.a.Get() && change.b.Get();
        switch (change.what)
        {
        case What::EXIT:
            // The tracker has already dropped the pair, so only the two colliders themselves are
            // checked.
            if (alive)
                NotifyBoth(change.kind, What::EXIT, change.a, change.b);
            break;
        case What::ENTER:
            // The pair is gone if an earlier handler in this loop switched one of its colliders
            // off.
            if (!tracker.Has(change.kind, change.key) || tracker.Entered(change.kind, change.key))
                break;
            if (!alive)
            {
                tracker.Erase(change.kind, change.key);
                break;
            }
            // Marked before the handlers run: if one of them switches a collider off, Remove sees
            // an entered pair and returns its exit. Marked afterwards, that enter would stay
            // without an exit.
            tracker.SetEntered(change.kind, change.key);
            NotifyBoth(change.kind, What::ENTER, change.a, change.b);
            break;
        case What::STAY:
            // Entered is also false for a pair that has been removed, so no separate Has is
            // needed.
            if (alive && tracker.Entered(change.kind, change.key))
                NotifyBoth(change.kind, What::STAY, change.a, change.b);
            break;
        }
    }
}

void PhysicsWorld::DeliverExits(const std::vector<ContactTracker::Change>& exits)
{
    // The tracker has already forgotten these pairs and returned only exits that are owed, so
    // there is nothing to ask it; NotifyBoth leaves out dead colliders.
    for (const auto& change : exits)
        NotifyBoth(change.kind, What::EXIT, change.a, change.b);
}

long long PhysicsWorld::SortingOrderOf(const Collider2D& collider)
{
    // The first component with sorting information decides, and an object without one gets 0.
    // Layer 2 with order 5 gives 200005, so the layer wins as long as the orders differ by less
    // than 100000. The cast comes before the multiplication to keep large layers from overflowing
    // an int.
    for (const auto& c : collider.GetGameObject().Components())
        if (const auto* sorting = dynamic_cast<const SortingInfo*>(c.get()))
            return static_cast<long long>(sorting->SortingLayerValue()) * 100000 +
                   sorting->SortingOrderValue();
    return 0;
}

std::vector<Collider2D*> PhysicsWorld::CollidersAt(Vector2 worldPoint) const
{
    std::vector<std::pair<long long, Collider2D*>> found;
    // Walked from the newest to the oldest; the stable sort below keeps that, so among equal
    // sorting orders the collider registered last is on top.
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it)
    {
        Collider2D* c = *it;
        Rigidbody2D* rb = c->AttachedRigidbody();
        // Colliders of a body that is not simulated are left out. Because the component's shape is
        // tested, one that has no fixture yet or is too small for Box2D is still found.
        if ((rb && !rb->simulated) || !c->WorldShape().Contains(worldPoint))
            continue;
        found.emplace_back(SortingOrderOf(*c), c);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const auto& f : found)
        out.push_back(f.second);
    return out;
}

void PhysicsWorld::CollectHits(Vector2, Vector2 worldPoint, std::vector<PointerHit>& hits)
{
    // The list arrives topmost first and is passed on in that order, which the router relies on
    // when two hits have equal orders. The screen position is not needed for world objects.
    for (Collider2D* c : CollidersAt(worldPoint))
        hits.push_back({&c->GetGameObject(), false, SortingOrderOf(*c)});
}

} // namespace engine
