#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace engine
{

/// What the pointer and the keys are doing, as of this frame's INPUT phase. Mouse and touch are one pointer.
/// Keys go by name ("Escape" is also the device's back key, "Space", "F11", letters), in any letter case.
/// Without an input module every answer is "nothing".
class Input
{
public:
    static bool IsPointerHeld();
    static bool PointerDownThisFrame();
    static bool PointerUpThisFrame();
    /// Window pixels, y down.
    static Vector2 PointerScreenPosition();
    /// The pointer's screen position converted now (the camera may have moved since the event).
    static Vector2 PointerWorldPosition();

    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    /// A key went down this frame (pointer presses are PointerDownThisFrame).
    static bool AnyKeyDown();
    /// Some key is held.
    static bool AnyKey();

    /// Pixels a press must travel before it becomes a drag; 10 until set.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    /// Window pixel → world point: the main camera's, unless a conversion is set here (an empty one goes back
    /// to the camera); without a camera pixels are taken as world units.
    static void SetScreenToWorld(std::function<Vector2(Vector2)> convert);
    static Vector2 ScreenToWorld(Vector2 pixel);
};

} // namespace engine
