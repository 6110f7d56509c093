#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/base/Hub.h"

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

    void Awake() override;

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
    /// Seconds a count-up of `quantidade` coins lasts: 0.0075 s a coin, at most 2 s.
    static float DuracaoContagem(int quantidade);

private:
    void Mostra(int valor);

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
