#pragma once

#include "engine/core/Handle.h"
#include "game/minigames/EsporteRadical.h"

namespace engine
{
class Text;
}

namespace zunko::minigames
{

/// The flap game: the pet hovers until the first tap, then flies; each tap flaps it up, gravity pulls it
/// down, and an obstacle or the ground ends the game. Score and record: obstacles passed.
class FlapDog : public engine::Behaviour<FlapDog, EsporteRadical>
{
public:
    engine::Handle<engine::Text> obstaculosAtual;
    engine::Handle<engine::Text> obstaculosRecorde;

    void AtualizaPlacarAtual();
    void AtualizaPlacarRecorde();
    void SalvaNovoValor() override;
    void IniciaComponentes() override;
    void IniciaEsporte() override;
    Minigame GetMinigame() const override { return Minigame::FLAPDOG; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void AtualizaValorAtual() override;
};

} // namespace zunko::minigames
