#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace engine
{

/// A reference that can outlive its target: index plus generation. Reads as empty once the target is
/// destroyed (at the end of the frame in which Destroy was called).
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target)
    {
        if (target)
        {
            index = static_cast<const Object*>(target)->SlotIndex();
            generation = static_cast<const Object*>(target)->SlotGeneration();
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(other.Get())
    {
    }

    /// The target, or nullptr once it is gone.
    T* Get() const
    {
        if (generation == 0)
            return nullptr;
        return static_cast<T*>(Object::Resolve(index, generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return index == o.index && generation == o.generation; }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { *this = Handle(); }

private:
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

} // namespace engine
