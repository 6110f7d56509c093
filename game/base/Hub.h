#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <typeinfo>

/// The registry of the one live instance of each long-lived component. It knows no component: each slot
/// is declared next to its component (the pet's slot in game/core/Zunko.h…), so any layer can register
/// without this header naming the layers above it, and a reader includes what it reads. Each component
/// stores itself in its slot when it comes to life; nothing clears a slot. A slot is a handle, so it reads
/// as empty (false) both before it was ever written and once its component was destroyed with its screen:
/// that is the presence test. The slots belong to the run (engine-owned), so a new engine starts empty.
namespace zunko::Hub
{

engine::Handle<engine::Component> ReadSlot(const std::type_info& type);
void WriteSlot(const std::type_info& type, engine::Handle<engine::Component> value);

template <class T>
engine::Handle<T> Slot()
{
    return engine::Handle<T>(static_cast<T*>(ReadSlot(typeid(T)).Get()));
}

template <class T>
void SetSlot(engine::Handle<T> value)
{
    WriteSlot(typeid(T), engine::Handle<engine::Component>(value.Get()));
}

} // namespace zunko::Hub
