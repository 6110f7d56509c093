#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/input/PointerRouter.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine
{

class Engine;

/// One engine's input state. Owned by the engine's INPUT hook, so it goes away with the engine.
class InputSystem
{
public:
    /// The engine's input module, created and hooked into its frame on first use.
    static InputSystem& For(Engine& engine);
    static InputSystem* Find(Engine& engine);
    /// The current engine's module if there is one.
    static InputSystem* Current();

    /// One INPUT phase: forgets the previous frame's downs and ups, then handles the events in order.
    void Frame(const std::deque<InputEvent>& events);
    void Handle(const InputEvent& event);
    Vector2 ScreenToWorld(Vector2 pixel) const;
    static std::string KeyName(const std::string& name);

    PointerRouter pointer;
    std::function<Vector2(Vector2)> screenToWorld;
    bool pointerDownThisFrame = false;
    bool pointerUpThisFrame = false;
    std::set<std::string> keysHeld;
    std::set<std::string> keysDown;
    std::set<std::string> keysUp;
};

} // namespace engine
