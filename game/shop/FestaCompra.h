#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace zunko
{

/// A purchase's little party: confetti and sparkles burst from the tile bought and a chime plays. The pieces
/// are a fixed set made with the shop (children of this full-screen object), thrown in a fixed fan so the
/// party looks the same every time and draws no random numbers.
class FestaCompra : public engine::Behaviour<FestaCompra>
{
public:
    std::vector<engine::Handle<engine::GameObject>> pecas;
    /// Seconds a piece flies.
    float duracao = 1.1f;

    /// Throws the pieces from the middle of `tile` (a UI element).
    void Soltar(engine::GameObject& tile);
    void Update() override;

    /// Pieces in the air.
    int Voando() const;

private:
    struct Voo
    {
        engine::Vector2 posicao;
        engine::Vector2 velocidade;
        float giro = 0;
    };
    std::vector<Voo> voos;
    float tempo = -1;
};

} // namespace zunko
