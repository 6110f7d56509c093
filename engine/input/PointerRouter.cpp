/*
 * Turns one pointer's press, movement and release into component callbacks. Down resolves a target
 * through TargetAt and keeps it as a handle; Move and Up then talk to that object through
 * PressTarget, whatever lies under the pointer by then. Data snapshots the press state for the
 * handlers and Send delivers it to one object's components. Without a Down before them, Move and
 * Up only record the position.
 */
#include "engine/input/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/input/PointerTargets.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace engine
{
namespace
{
bool Usable(const GameObject* o)
{
    return o && !o->IsDestroyMarked() && o->ActiveInHierarchy();
}

bool Handles(const Component& c)
{
    return c.HasAwoken() && !c.IsDestroyMarked() && c.IsActiveAndEnabled() && c.HandlesPointer();
}

bool HasHandler(const GameObject& o)
{
    for (const auto& c : o.Components())
        if (Handles(*c))
            return true;
    return false;
}
} // namespace

GameObject* PointerRouter::TargetAt(Vector2 screen, Vector2 world) const
{
    std::vector<PointerHit> hits;
    // Copied: a provider may come or go while another reports.
    std::vector<PointerHitProvider*> providers =
        targets ? targets->All() : std::vector<PointerHitProvider*>{};
    for (PointerHitProvider* provider : providers)
        provider->CollectHits(screen, world, hits);
    const PointerHit* best = nullptr;
    // The ui flag is compared before order, so a UI hit of order 5 beats a world hit of order
    // 300000.
    for (const PointerHit& hit : hits)
    {
        // An unusable hit is passed over instead of blocking, so the object below it can still
        // win.
        if (!Usable(hit.object))
            continue;
        // Equal places: the earlier hit wins (providers list theirs topmost first).
        if (!best || hit.ui > best->ui || (hit.ui == best->ui && hit.order > best->order))
            best = &hit;
    }
    if (!best)
        return nullptr;
    // Only the topmost hit counts: a surface without handlers above another blocks it.
    for (GameObject* o = best->object; o; o = o->Parent())
        if (HasHandler(*o))
            return o;
    return nullptr;
}

GameObject* PointerRouter::PressTarget() const
{
    // A switched-off target counts as none but stays stored, so it hears the pointer again if it
    // is switched back on before the release.
    GameObject* o = target.Get();
    return held && Usable(o) ? o : nullptr;
}

PointerEventData PointerRouter::Data(Vector2 screen, Vector2 world, Vector2 delta) const
{
    PointerEventData data;
    data.screenPosition = screen;
    data.worldPosition = world;
    data.pressScreenPosition = pressScreen;
    data.pressWorldPosition = pressWorld;
    data.screenDelta = delta;
    data.dragging = dragging;
    return data;
}

void PointerRouter::Send(GameObject& object, Handler handler, const char* name, const PointerEventData& data)
{
    // Receivers are gathered as handles before the first call, because a handler may add or
    // destroy components while the list is walked.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object.Components())
        if (Handles(*c))
            receivers.emplace_back(c.get());
    for (const auto& h : receivers)
    {
        Component* c = h.Get();
        // An earlier handler may have switched this one (or the whole object) off.
        if (!c || !Handles(*c))
            continue;
        Engine::Guard(name, c, [&] { (c->*handler)(data); });
    }
}

void PointerRouter::Down(Vector2 screen, Vector2 world)
{
    if (held)
        Release(screen, world, false); // the release of the previous press never came
    Vector2 delta = screen - position;
    position = screen;
    held = true;
    dragging = false;
    pressScreen = screen;
    pressWorld = world;
    // A press that hits nothing is still held: PressTarget gives nullptr, and the moves and the
    // release call nobody.
    GameObject* hit = TargetAt(screen, world);
    target = Handle<GameObject>(hit);
    if (hit)
        Send(*hit, &Component::OnPointerDown, "OnPointerDown", Data(screen, world, delta));
}

void PointerRouter::Move(Vector2 screen, Vector2 world)
{
    Vector2 delta = screen - position;
    position = screen;
    GameObject* o = PressTarget();
    if (!o)
        return;
    // Distance is measured from the press, not summed along the way. With a threshold of 10,
    // exactly 10 pixels is still a possible click and 10.5 starts a drag, which then lasts until
    // the release.
    if (!dragging && Vector2::Distance(screen, pressScreen) > dragThreshold)
    {
        dragging = true;
        Send(*o, &Component::OnBeginDrag, "OnBeginDrag", Data(screen, world, delta));
        // The OnBeginDrag handler may have switched off or destroyed the target, so it is looked
        // up again before OnDrag, which follows in the same move with the same delta.
        o = PressTarget();
        if (!o)
            return;
    }
    if (dragging)
        Send(*o, &Component::OnDrag, "OnDrag", Data(screen, world, delta));
}

void PointerRouter::Up(Vector2 screen, Vector2 world)
{
    if (!held)
    {
        position = screen;
        return;
    }
    Release(screen, world, true);
}

void PointerRouter::Release(Vector2 screen, Vector2 world, bool mayClick)
{
    Vector2 delta = screen - position;
    position = screen;
    // Built before the state is cleared, so handlers still see whether this release ends a drag.
    PointerEventData data = Data(screen, world, delta);
    GameObject* o = PressTarget();
    // The press is over before any handler runs: inside OnPointerUp, IsHeld() is already false and
    // PressTarget() is nullptr.
    held = false;
    target.Reset();
    if (!o)
        return;
    // OnPointerUp may destroy the object, so the later calls go through a handle and check it
    // again.
    Handle<GameObject> pressed(o);
    Send(*o, &Component::OnPointerUp, "OnPointerUp", data);
    // The release must resolve to the same handling object, not to the same hit: pressing one
    // child of a button and releasing over another still clicks.
    if (mayClick && !dragging && Usable(pressed.Get()) && TargetAt(screen, world) == pressed.Get())
        Send(*pressed.Get(), &Component::OnPointerClick, "OnPointerClick", data);
    if (dragging && Usable(pressed.Get()))
        Send(*pressed.Get(), &Component::OnEndDrag, "OnEndDrag", data);
    dragging = false;
}

} // namespace engine
