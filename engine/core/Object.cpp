/*
 * Keeps the table that lets a handle find its object or learn that it is gone. An object takes a
 * slot when constructed and gives it back when destroyed; Resolve() compares a handle's generation
 * with the slot's. HandleRecorder makes itself the current recorder while a hierarchy is copied,
 * then re-aims the collected handles through the same slots.
 */
#include "engine/core/Object.h"

#include "engine/core/Handle.h"

namespace engine
{
namespace
{
struct Slot
{
    Object* object = nullptr;
    // Starts at 1 because a handle with generation 0 is the empty one and is not looked up.
    std::uint32_t generation = 1;
};

struct Registry
{
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;

    std::uint32_t Acquire(Object* object, std::uint32_t& generation)
    {
        std::uint32_t index;
        if (!freeSlots.empty())
        {
            index = freeSlots.back();
            freeSlots.pop_back();
        }
        else
        {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = object;
        generation = slots[index].generation;
        ++live;
        return index;
    }

    void Release(std::uint32_t index)
    {
        slots[index].object = nullptr;
        ++slots[index].generation; // every handle to the old object now misses
        freeSlots.push_back(index);
        --live;
    }
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}
} // namespace

Object::Object()
{
    slotIndex = TheRegistry().Acquire(this, slotGeneration);
}

// A copy is a new object with a slot of its own.
Object::Object(const Object&) : Object() {}

Object& Object::operator=(const Object&)
{
    // Assignment keeps this object's own slot and generation; taking the other's would leave two
    // objects claiming one slot.
    return *this;
}

Object::~Object()
{
    // Runs after the derived destructors, so the object still resolves while they execute.
    TheRegistry().Release(slotIndex);
}

Object* Object::Resolve(std::uint32_t index, std::uint32_t generation)
{
    auto& registry = TheRegistry();
    if (index >= registry.slots.size())
        return nullptr;
    const Slot& slot = registry.slots[index];
    // If slot 3 is reused after its first object dies, its generation is 2, so an old handle (3,
    // 1) gets nullptr, not the new object.
    return slot.generation == generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount()
{
    return TheRegistry().live;
}

HandleRecorder::HandleRecorder() : previous(HandleBase::recorder)
{
    HandleBase::recorder = this;
}

HandleRecorder::~HandleRecorder()
{
    Stop();
}

void HandleRecorder::Stop()
{
    // Repoint() stops first and the destructor calls this again; the flag keeps that second call
    // from overwriting the current recorder.
    if (!recording)
        return;
    recording = false;
    HandleBase::recorder = previous;
}

void HandleRecorder::Repoint(const std::unordered_map<const Object*, Object*>& copies)
{
    Stop();
    for (HandleBase* handle : handles)
        if (Object* target = handle->Target())
            if (auto it = copies.find(target); it != copies.end())
                handle->Aim(it->second);
    // Once recording has stopped, dying handles no longer leave the set, so the pointers must not
    // be kept.
    handles.clear();
}

} // namespace engine
