/*
 * Remembers where a press began and decides on release between a click and the end of a drag. The
 * three actions here only log.
 */
#include "game/core/ClickOrDrag.h"

#include "engine/core/Log.h"

namespace zunko
{

void ClickOrDrag::ClickAction()
{
    engine::Log::Info("Click");
}

void ClickOrDrag::DragAction()
{
    engine::Log::Info("Drag");
}

void ClickOrDrag::DragMouseUpAction()
{
    engine::Log::Info("DragMouseUp");
}

void ClickOrDrag::OnPointerDown(const engine::PointerEventData& data)
{
    isMouseDown = true;
    initialClickPosition = data.worldPosition;
}

void ClickOrDrag::OnDrag(const engine::PointerEventData& data)
{
    Arrastou(data.worldPosition);
}

void ClickOrDrag::OnPointerUp(const engine::PointerEventData& /*data*/)
{
    if (!isMouseDown)
        return;
    if (isDragging)
        DragMouseUpAction();
    else
        ClickAction();
    isMouseDown = false;
    isDragging = false;
}

void ClickOrDrag::Arrastou(engine::Vector2 mundo)
{
    if (isDragging || !isMouseDown)
        return;
    // The straight distance from the press point counts, not the path: with a limit of 0.5, moving
    // by (0.3, 0.3) is 0.42 and still a click, while (0.4, 0.4) is 0.57 and a drag.
    if (engine::Vector2::Distance(initialClickPosition, mundo) > clickOrDragLimit)
    {
        isDragging = true;
        DragAction();
    }
}

} // namespace zunko
