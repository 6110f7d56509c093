#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// A piece of scenery that answers a tap: it rocks about its object's origin (put it at the piece's foot)
/// and plays its object's AudioSource. A tap while it rocks starts it again.
class Balancar : public engine::Behaviour<Balancar>
{
public:
    /// Degrees of the first swing.
    float angulo = 7;
    /// Seconds until it is still again.
    float duracao = 0.7f;
    /// Swings in that time.
    float balancos = 3;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEventData& data) override;
    void Update() override;

    bool Balancando() const { return tempo >= 0; }

private:
    float tempo = -1;
};

} // namespace zunko
