#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zunko
{

/// A list dragged sideways with momentum and snapping. The content (the object tagged "caixa_interna")
/// moves by its local x, in its canvas's reference pixels; after a release it coasts, slowing by 0.92 per
/// frame while a spring pulls the nearest child to the content's origin. A child that cannot reach the
/// origin without the list leaving its limits is pulled only as far as the limit, so the ends rest flush.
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
    /// The content's local x the spring pulls toward: the nearest child's place at the origin, kept within
    /// the limits (or the place an arrow's push is heading for).
    float PontoDeRepouso() const;
    /// More of the list lies that way: -1 before (left), 1 after (right).
    bool TemMais(int direcao) const;
    /// Sends the list about `distancia` reference pixels toward direction -1 (earlier children) or 1 (later
    /// ones): the spring pulls it to the rest point nearest that far, within the limits.
    void Empurrar(int direcao, float distancia);

private:
    /// The rest point nearest `x`.
    float RepousoMaisProximo(float x) const;
    /// Where an arrow's push is taking the list, until the pointer takes it again.
    bool indoAoDestino = false;
    float destino = 0;

    /// The pointer in the content's units.
    engine::Vector2 PointerPosition() const;
};

} // namespace zunko
