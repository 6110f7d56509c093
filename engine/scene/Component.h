#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvent.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"

#include <memory>
#include <type_traits>
#include <unordered_map>

namespace engine
{

class GameObject;
class Transform;
class Collider2D;

/// Old object → its copy, after Instantiate copied a hierarchy. The engine already re-pointed every handle
/// the copies hold that aimed inside the original; OnCloned uses this for anything else custom.
class CloneMap
{
public:
    void Add(const Object* original, Object* copy) { map[original] = copy; }
    /// The copy of `original`, or `original` itself when it lies outside the copied hierarchy (for raw
    /// pointers a component keeps on purpose; handles need no mapping).
    template <class T>
    T* Map(T* original) const
    {
        auto it = map.find(original);
        return it == map.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Handle<T> Map(const Handle<T>& original) const
    {
        auto it = map.find(original.Get());
        return it == map.end() ? original : Handle<T>(static_cast<T*>(it->second));
    }
    const std::unordered_map<const Object*, Object*>& Copies() const { return map; }

private:
    std::unordered_map<const Object*, Object*> map;
};

/// Behaviour attached to a GameObject. The engine calls the lifecycle operations (Awake when the component
/// comes to life, Start once before its first Update, Update every frame) and the event handlers; every
/// call is guarded, so an exception ends only that call.
class Component : public Object
{
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Press and release on the same target, without a drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    /// True for components that want pointer events (input routing only targets objects that have one).
    virtual bool HandlesPointer() const { return false; }

    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collider2D&) {}
    virtual void OnCollisionExit2D(Collider2D&) {}

    /// A copy of this component for Instantiate; Behaviour<T> provides it.
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// After a whole hierarchy was copied and the engine re-pointed the copies' handles into it: for what a
    /// component needs beyond that (most need nothing).
    virtual void OnCloned(const CloneMap&) {}

    /// Starts a routine owned by this component; its first step runs at once.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool HasAwoken() const { return awoken; }
    bool IsDestroyMarked() const { return destroyMarked; }
    void MarkDestroyed();
    bool HasStarted() const { return started; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false; // OnEnable delivered and OnDisable not yet
    bool destroyMarked = false;
    bool goodbyeSaid = false; // OnDestroy delivered
};

/// Base for concrete components: gives them Clone through their copy constructor. `Base` is Component or
/// an abstract component the concrete one specialises (`Behaviour<BotaoLoja, AbstractCliqueBounce>`).
template <class Derived, class Base = Component>
class Behaviour : public Base
{
    static_assert(std::is_base_of_v<Component, Base>);

public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
