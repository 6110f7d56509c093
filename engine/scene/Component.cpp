/*
 * Switches a component on and off, ends its routines when it dies and forwards routine calls to
 * the current engine's runner. SetEnabled pairs OnEnable with OnDisable through enabledCalled, the
 * flag that GameObject also clears on deactivation.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine
{

// Only enabled is carried over; owner and the lifecycle flags keep their defaults, so a copy
// starts unattached and not yet awoken.
Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

Component::~Component()
{
    if (Engine::HasCurrent())
        Engine::Current().Routines().StopAll(*this);
}

Transform& Component::GetTransform() const
{
    return owner->GetTransform();
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && owner && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    Engine::TouchCurrentStructure();
    if (!owner || !awoken || !owner->ActiveInHierarchy())
        return;
    if (value && !enabledCalled)
    {
        // Set before the callback, so a SetEnabled(false) made inside OnEnable is still answered
        // with OnDisable.
        enabledCalled = true;
        Engine::Guard("OnEnable", this, [this] { OnEnable(); });
    }
    else if (!value && enabledCalled)
    {
        enabledCalled = false;
        Engine::Guard("OnDisable", this, [this] { OnDisable(); });
    }
}

void Component::MarkDestroyed()
{
    destroyMarked = true;
    Engine::TouchCurrentStructure();
}

RoutineId Component::StartRoutine(Routine routine)
{
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id)
{
    Engine::Current().Routines().Stop(id);
}

void Component::StopAllRoutines()
{
    Engine::Current().Routines().StopAll(*this);
}

} // namespace engine
