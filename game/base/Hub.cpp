/*
 * Keeps a per-run table that maps a component type to a handle, searched from the front by reader
 * and writer alike. The first write for a type adds its entry, and later writes replace the handle
 * in place.
 */
#include "game/base/Hub.h"

#include "engine/Engine.h"

#include <utility>
#include <vector>

namespace zunko::Hub
{
namespace
{
struct Slots
{
    std::vector<std::pair<const std::type_info*, engine::Handle<engine::Component>>> slots;
};
} // namespace

engine::Handle<engine::Component> ReadSlot(const std::type_info& type)
{
    // The type_info objects are compared by value, because one type may have several at different
    // addresses.
    for (const auto& [slotType, value] : engine::Engine::Current().RunData<Slots>().slots)
        if (*slotType == type)
            return value;
    return {};
}

void WriteSlot(const std::type_info& type, engine::Handle<engine::Component> value)
{
    auto& slots = engine::Engine::Current().RunData<Slots>().slots;
    for (auto& [slotType, stored] : slots)
        if (*slotType == type)
        {
            stored = value;
            return;
        }
    slots.emplace_back(&type, value);
}

} // namespace zunko::Hub
