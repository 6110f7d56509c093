#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/base/Ambiente.h"

#include "game/base/Hub.h"
#include <string>

namespace zunko
{

class AmbienteSeletor;
class SeletorCarrossel;

/// Owns the environment shown: saves it, sets up the item carousel, the backgrounds and the pet for it, and
/// plays the short transition when the pet falls asleep or wakes.
class AmbienteManager : public engine::Behaviour<AmbienteManager>
{
public:
    /// A scene name from the scene data; the game does not use it.
    std::string dormindoScene;
    engine::Handle<AmbienteSeletor> ambienteSeletor;
    /// The item carousel (an `ItensSeletor`, from the shop layer above: reached through its base).
    engine::Handle<SeletorCarrossel> itensSeletor;
    /// Shown while the pet falls asleep or wakes.
    engine::Handle<engine::GameObject> transicao;
    /// Seconds of each half of the sleep transition.
    float delayTransicao = 0.15f;
    void Awake() override;
    void Start() override;

    Ambiente GetCurrentAmbiente() const { return currentAmbiente; }
    void SetCurrentAmbiente(Ambiente ambiente);
    /// The number of backgrounds.
    int AmbienteCount() const;
    void SeletoresAmbienteEnable(bool status);
    /// The selector's last move: −1, +1, or 0 before any.
    int DirecaoAmbienteSeletor() const;
    int GetLeftNextAmbiente() const;
    int GetRightNextAmbiente() const;
    /// The screen has finished setting up an environment; carousels sound only then.
    bool TelaPronta() const { return telaPronta; }
    /// The shop closed; `novoAmbiente` is where it leaves the player.
    void BackFromStore(Ambiente novoAmbiente);
    /// `value` true: the pet falls asleep; false: it wakes. `fast`: no transition overlay, no delay.
    void ShowZunkoDormindo(bool value, bool fast);
    engine::Routine SetZunkoDormindo(bool value, float delay);
    engine::Routine FinishTransicao(float delay);

private:
    void TingeColeira();

    Ambiente currentAmbiente = Ambiente::QUINTAL;
    bool telaPronta = false;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
inline engine::Handle<zunko::AmbienteManager> AmbienteManager()
{
    return Slot<zunko::AmbienteManager>();
}
inline void SetAmbienteManager(engine::Handle<zunko::AmbienteManager> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
