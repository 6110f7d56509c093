#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/base/Hub.h"

#include <vector>

namespace engine
{
class Text;
}

namespace zunko
{

/// The coin counter: the saved wallet, or during a minigame the coins won so far in it. Counts up with a
/// sound when coins arrive.
class PlacarMoedas : public engine::Behaviour<PlacarMoedas>
{
public:
    /// Where the number is shown.
    engine::Handle<engine::Text> painelMoedas;
    /// A hidden child: a coin with "+1" that is copied to fly from the middle of the screen into the counter
    /// for every coin earned (at most `maxMoedasVoando`; more arrive as one coin with their sum).
    engine::Handle<engine::GameObject> moedaVoadora;
    static constexpr int maxMoedasVoando = 10;

    void Awake() override;
    void OnDisable() override;

    /// To the saved wallet when `database`, else to the minigame counter.
    void AddMoedas(int value, bool database);
    /// Spends from the saved wallet (unchanged when it cannot pay); never counts.
    void UsaMoedas(int value);
    /// The minigame counter back to 0.
    void ResetValorLocal();
    /// Shows the saved wallet (true) or the minigame counter (false).
    void ExibeMoedas(bool database);
    /// Plays the counter's own audio player (the first AudioSource on its object).
    void PlayAudioMoedas();

    int GetValorLocal() const { return valorLocal; }
    /// Coins still on their way to the counter.
    int MoedasVoando() const;
    /// Seconds a count-up of `quantidade` coins lasts: 0.0075 s a coin, at most 2 s.
    static float DuracaoContagem(int quantidade);

private:
    void Mostra(int valor);
    void LancaMoedas(int quantidade);
    engine::Routine VoaMoeda(engine::Handle<engine::GameObject> moeda, engine::Vector2 de, float atraso);

    std::vector<engine::Handle<engine::GameObject>> voando;

    int valorLocal = 0;
    int animeStart = 0;
    int animeEnd = 0;
    bool anime = false;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
/// The coin counter.
inline engine::Handle<zunko::PlacarMoedas> Placar()
{
    return Slot<zunko::PlacarMoedas>();
}
inline void SetPlacar(engine::Handle<zunko::PlacarMoedas> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
