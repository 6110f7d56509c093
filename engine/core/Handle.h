#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace engine
{

class HandleBase;

/// Collects every handle made while a hierarchy is copied (Instantiate), so that the engine can re-point
/// those aimed inside the original at the matching part of the copy. A handle enlists when it is made and
/// leaves when it dies, so only handles that live on in the copies remain: members, handles in containers,
/// handles of base classes alike, without the component listing them.
class HandleRecorder
{
public:
    HandleRecorder();
    HandleRecorder(const HandleRecorder&) = delete;
    HandleRecorder& operator=(const HandleRecorder&) = delete;
    ~HandleRecorder();

    /// Stops recording and aims every recorded handle whose target is a key of `copies` at its copy.
    void Repoint(const std::unordered_map<const Object*, Object*>& copies);

private:
    friend class HandleBase;
    void Stop();

    std::unordered_set<HandleBase*> handles;
    HandleRecorder* previous = nullptr;
    bool recording = true;
};

/// The untyped part of Handle: a slot index and generation.
class HandleBase
{
public:
    HandleBase() { Enlist(); }
    HandleBase(const HandleBase& other) : index(other.index), generation(other.generation) { Enlist(); }
    HandleBase& operator=(const HandleBase&) = default;
    ~HandleBase()
    {
        if (recorder)
            recorder->handles.erase(this);
    }

protected:
    explicit HandleBase(const Object* target)
    {
        if (target)
        {
            index = target->SlotIndex();
            generation = target->SlotGeneration();
        }
        Enlist();
    }
    Object* Target() const { return generation == 0 ? nullptr : Object::Resolve(index, generation); }

    std::uint32_t index = 0;
    std::uint32_t generation = 0;

private:
    friend class HandleRecorder;
    void Enlist()
    {
        if (recorder)
            recorder->handles.insert(this);
    }
    void Aim(const Object* target)
    {
        index = target->SlotIndex();
        generation = target->SlotGeneration();
    }

    /// Set only while Instantiate copies a hierarchy (the engine runs on one thread).
    static inline HandleRecorder* recorder = nullptr;
};

/// A reference that can outlive its target: index plus generation. Reads as empty once the target is
/// destroyed (at the end of the frame in which Destroy was called). A handle held by a copied component
/// that aims inside the copied hierarchy is re-pointed at the copy by Instantiate.
template <class T>
class Handle : public HandleBase
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : HandleBase(static_cast<const Object*>(target)) {}
    template <class U>
    Handle(const Handle<U>& other) : Handle(other.Get())
    {
    }

    /// The target, or nullptr once it is gone.
    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return index == o.index && generation == o.generation; }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { *this = Handle(); }
};

} // namespace engine
