#pragma once

#include "engine/Module.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/PointerTargets.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine
{

class Engine;

/// One engine's input module: at INPUT it drains the engine's input queue, routes the pointer to components
/// (PointerRouter) and keeps what the Input polling calls answer.
class InputSystem : public Module
{
public:
    explicit InputSystem(Engine& engine);
    /// The engine's input module (throws when it was not booted with one).
    static InputSystem& For(Engine& engine);
    static InputSystem* Find(Engine& engine);
    /// The current engine's module if there is one.
    static InputSystem* Current();

    /// One INPUT phase: forgets the previous frame's downs and ups, then handles the events in order.
    void Frame(const std::deque<InputEvent>& events);
    void Handle(const InputEvent& event);
    Vector2 ScreenToWorld(Vector2 pixel) const;
    static std::string KeyName(const std::string& name);

    std::vector<Slot> Slots() const override { return {{Phase::INPUT, 0}}; }
    void Run(Phase phase) override;

    PointerTargets targets;
    PointerRouter pointer;
    std::function<Vector2(Vector2)> screenToWorld;
    bool pointerDownThisFrame = false;
    bool pointerUpThisFrame = false;
    std::set<std::string> keysHeld;
    std::set<std::string> keysDown;
    std::set<std::string> keysUp;

private:
    Engine& engine;
    /// This frame's events, kept between frames for its memory.
    std::deque<InputEvent> drained;
};

} // namespace engine
