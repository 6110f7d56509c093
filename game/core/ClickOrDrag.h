#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zunko
{

/// Tells a tap from a drag on a world object: a press that travels more than `clickOrDragLimit` world units
/// becomes a drag. Derived classes give the three actions.
class ClickOrDrag : public engine::Component
{
public:
    /// World units of the main camera beyond which a press becomes a drag.
    float clickOrDragLimit = 0.5f;

    virtual void ClickAction();
    /// Runs at most once per press, when the limit is crossed.
    virtual void DragAction();
    virtual void DragMouseUpAction();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    ClickOrDrag() = default;
    ClickOrDrag(const ClickOrDrag&) = default;

private:
    void Arrastou(engine::Vector2 mundo);

    engine::Vector2 initialClickPosition;
    bool isMouseDown = false;
    bool isDragging = false;
};

} // namespace zunko
