/*
 * Turns the engine's queued input events into state that game code can poll, and passes pointer
 * events on to the router. Run() drains the queue and Frame() clears the one-frame flags before
 * Handle() applies the events in order. The static Input calls look up the current engine's module
 * each time: the getters fall back to a neutral answer without one, while the setters go through
 * For() and need an engine with the module.
 */
#include "engine/input/InputSystem.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine
{
namespace
{
InputSystem* Polled()
{
    return InputSystem::Current();
}
} // namespace

InputSystem::InputSystem(Engine& engine_) : engine(engine_)
{
    // The router keeps a pointer to this object's own member, so the two must stay together at one
    // address.
    pointer.targets = &targets;
}

void InputSystem::Run(Phase)
{
    engine.DrainInput(drained);
    Frame(drained);
}

InputSystem& InputSystem::For(Engine& engine)
{
    return engine.GetModule<InputSystem>();
}

InputSystem* InputSystem::Find(Engine& engine)
{
    return engine.FindModule<InputSystem>();
}

InputSystem* InputSystem::Current()
{
    // HasCurrent() is asked first, so polling with no current engine gives nullptr.
    return Engine::HasCurrent() ? Find(Engine::Current()) : nullptr;
}

std::string InputSystem::KeyName(const std::string& name)
{
    std::string key = name;
    for (char& ch : key)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return key;
}

Vector2 InputSystem::ScreenToWorld(Vector2 pixel) const
{
    if (screenToWorld)
        return screenToWorld(pixel);
    if (const Camera* camera = Camera::Main())
        return camera->ScreenToWorldPoint(pixel);
    return pixel;
}

void InputSystem::Frame(const std::deque<InputEvent>& events)
{
    // Only the downs and ups are forgotten. Held keys and the pointer's state carry over, since no
    // new event arrives for something that simply stays pressed.
    pointerDownThisFrame = pointerUpThisFrame = false;
    keysDown.clear();
    keysUp.clear();
    for (const InputEvent& e : events)
        Handle(e);
}

void InputSystem::Handle(const InputEvent& event)
{
    switch (event.type)
    {
    case InputEvent::Type::POINTER_DOWN:
        // A second press without a release between them also reports an up, so downs and ups stay
        // paired for code that polls. The held state has to be read before pointer.Down() is
        // called.
        if (pointer.IsHeld())
            pointerUpThisFrame = true;
        pointerDownThisFrame = true;
        pointer.Down(event.position, ScreenToWorld(event.position));
        break;
    case InputEvent::Type::POINTER_MOVE:
        pointer.Move(event.position, ScreenToWorld(event.position));
        break;
    case InputEvent::Type::POINTER_UP:
        // Read before pointer.Up() handles the release; an up with no press before it sets no
        // flag.
        if (pointer.IsHeld())
            pointerUpThisFrame = true;
        pointer.Up(event.position, ScreenToWorld(event.position));
        break;
    case InputEvent::Type::KEY_DOWN:
    {
        std::string key = KeyName(event.key);
        // insert() reports whether the key was new. A key pressed and released within one frame
        // ends up in both keysDown and keysUp but not in keysHeld, so a quick tap is still seen.
        if (keysHeld.insert(key).second) // a repeat of a held key is not a new press
            keysDown.insert(key);
        break;
    }
    case InputEvent::Type::KEY_UP:
    {
        std::string key = KeyName(event.key);
        // erase() returns 0 for a key that was not held, so a stray release is not reported.
        if (keysHeld.erase(key))
            keysUp.insert(key);
        break;
    }
    }
}

bool Input::IsPointerHeld()
{
    InputSystem* s = Polled();
    return s && s->pointer.IsHeld();
}

bool Input::PointerDownThisFrame()
{
    InputSystem* s = Polled();
    return s && s->pointerDownThisFrame;
}

bool Input::PointerUpThisFrame()
{
    InputSystem* s = Polled();
    return s && s->pointerUpThisFrame;
}

Vector2 Input::PointerScreenPosition()
{
    InputSystem* s = Polled();
    return s ? s->pointer.ScreenPosition() : Vector2();
}

Vector2 Input::PointerWorldPosition()
{
    InputSystem* s = Polled();
    // Converts the stored pixel position on each call, so two calls in one frame can differ if the
    // camera moves between them.
    return s ? s->ScreenToWorld(s->pointer.ScreenPosition()) : Vector2();
}

bool Input::GetKey(const std::string& name)
{
    InputSystem* s = Polled();
    return s && s->keysHeld.count(InputSystem::KeyName(name));
}

bool Input::GetKeyDown(const std::string& name)
{
    InputSystem* s = Polled();
    return s && s->keysDown.count(InputSystem::KeyName(name));
}

bool Input::GetKeyUp(const std::string& name)
{
    InputSystem* s = Polled();
    return s && s->keysUp.count(InputSystem::KeyName(name));
}

bool Input::AnyKeyDown()
{
    InputSystem* s = Polled();
    return s && !s->keysDown.empty();
}

bool Input::AnyKey()
{
    InputSystem* s = Polled();
    return s && !s->keysHeld.empty();
}

float Input::DragThreshold()
{
    InputSystem* s = Polled();
    // Without a module the default is read from a temporary router, so the number is not repeated
    // here.
    return s ? s->pointer.dragThreshold : PointerRouter{}.dragThreshold;
}

void Input::SetDragThreshold(float pixels)
{
    InputSystem::For(Engine::Current()).pointer.dragThreshold = pixels;
}

void Input::SetScreenToWorld(std::function<Vector2(Vector2)> convert)
{
    // An empty function is stored as it is; ScreenToWorld() tests for it and then turns to the
    // camera.
    InputSystem::For(Engine::Current()).screenToWorld = std::move(convert);
}

Vector2 Input::ScreenToWorld(Vector2 pixel)
{
    InputSystem* s = Polled();
    return s ? s->ScreenToWorld(pixel) : pixel;
}

} // namespace engine
