#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace engine
{

/// One raw input event, as SDL or a script delivers it. Pointer coordinates are window pixels (y down).
struct InputEvent
{
    enum class Type
    {
        POINTER_DOWN,
        POINTER_MOVE,
        POINTER_UP,
        KEY_DOWN,
        KEY_UP,
    };
    Type type = Type::POINTER_MOVE;
    Vector2 position;
    /// Key name for key events: "Escape", "Space", "F11", a letter...
    std::string key;
};

/// What a pointer handler receives. World positions use the main camera; screen positions are pixels.
struct PointerEventData
{
    Vector2 screenPosition;
    Vector2 worldPosition;
    Vector2 pressScreenPosition;
    Vector2 pressWorldPosition;
    /// Movement since the previous pointer event, in pixels.
    Vector2 screenDelta;
    bool dragging = false;
};

} // namespace engine
