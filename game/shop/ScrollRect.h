#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zunko
{

/// A list dragged sideways with momentum and snapping. The content (the object tagged "caixa_interna")
/// moves by its local x, in its canvas's reference pixels; after a release it coasts, slowing by 0.92 per
/// frame while a spring pulls the nearest child to the content's origin.
class ScrollRect : public engine::Behaviour<ScrollRect>
{
public:
    static const std::string tagConteudo;

    /// Highest allowed local x of the content.
    float limitLeft = 0;
    /// Lowest allowed local x of the content.
    float limitRight = -1000;
    /// Pointer position at the previous frame of a drag.
    engine::Vector2 positionTouch;
    engine::Handle<engine::GameObject> boxChild;
    bool down = false;
    bool sliding = false;
    /// A press has happened at least once.
    bool init = false;
    /// Horizontal movement per frame.
    float forcaX = 0;
    /// Where the content is held when it would leave the limits.
    engine::Vector2 positionOK;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void Start() override;
    void Update() override;

    void Move();
    bool CheckLimits();
    /// The child of the content closest to the content's origin, or none.
    engine::GameObject* CheckCurrentItem() const;
    /// The child of the content under the pointer, or none.
    engine::GameObject* GetItemClicked() const;

private:
    /// The pointer in the content's units.
    engine::Vector2 PointerPosition() const;
};

} // namespace zunko
