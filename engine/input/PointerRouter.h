#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

namespace engine
{

class Component;
class GameObject;
class PointerTargets;

/// Turns one pointer's presses, moves and releases into the pointer calls of components. A press goes to
/// the topmost hit (UI above world, higher order on top), then up its parents to the first object with a
/// component that HandlesPointer(); that object keeps the pointer until the release (capture), wherever the
/// pointer goes. A target destroyed during the press is dropped without a word.
class PointerRouter
{
public:
    /// Pixels the pointer must travel from the press before a drag begins (and a click is off).
    float dragThreshold = 10;
    /// Who reports what lies under the pointer (the input module's list).
    const PointerTargets* targets = nullptr;

    void Down(Vector2 screen, Vector2 world);
    void Move(Vector2 screen, Vector2 world);
    void Up(Vector2 screen, Vector2 world);

    bool IsHeld() const { return held; }
    Vector2 ScreenPosition() const { return position; }
    bool IsDragging() const { return held && dragging; }
    /// The object holding the current press, or nullptr.
    GameObject* PressTarget() const;

    /// The object a press at this position would go to, or nullptr.
    GameObject* TargetAt(Vector2 screen, Vector2 world) const;

private:
    using Handler = void (Component::*)(const PointerEventData&);
    void Release(Vector2 screen, Vector2 world, bool mayClick);
    PointerEventData Data(Vector2 screen, Vector2 world, Vector2 delta) const;
    static void Send(GameObject& target, Handler handler, const char* name, const PointerEventData& data);

    bool held = false;
    Vector2 position;
    Handle<GameObject> target;
    Vector2 pressScreen;
    Vector2 pressWorld;
    bool dragging = false;
};

} // namespace engine
