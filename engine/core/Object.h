#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

/// Base of everything a Handle can point to (game objects and components). Each live object owns a slot
/// in one registry; the slot's generation changes when the object dies, so old handles read as empty.
class Object
{
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&);
    virtual ~Object();

    std::uint32_t SlotIndex() const { return slotIndex; }
    std::uint32_t SlotGeneration() const { return slotGeneration; }

    /// The live object in a slot, or nullptr when the generation does not match.
    static Object* Resolve(std::uint32_t index, std::uint32_t generation);
    static std::size_t LiveCount();

private:
    std::uint32_t slotIndex;
    std::uint32_t slotGeneration;
};

} // namespace engine
