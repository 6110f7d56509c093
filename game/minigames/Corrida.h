#pragma once

#include "engine/core/Handle.h"
#include "game/minigames/EsporteRadical.h"

namespace engine
{
class Text;
}

namespace zunko::minigames
{

/// The runner: the pet walks in, pauses, then runs while the world speeds up; a tap jumps (twice before
/// landing), the first obstacle hit ends the game. Score and record: whole metres run.
class Corrida : public engine::Behaviour<Corrida, EsporteRadical>
{
public:
    engine::Handle<engine::Text> metrosAtual;
    engine::Handle<engine::Text> metrosRecorde;

    /// "12m": the distance, truncated to whole metres.
    static std::string TextoMetros(int metros) { return std::to_string(metros) + "m"; }

    void AtualizaPlacarDistancia();
    void AtualizaRecordeDistancia();
    void SalvaNovoValor() override;
    void IniciaComponentes() override;
    void IniciaEsporte() override;
    Minigame GetMinigame() const override { return Minigame::CORRIDA; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void AtualizaValorAtual() override;
};

} // namespace zunko::minigames
