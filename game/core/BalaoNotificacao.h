#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include "game/base/RunValue.h"
#include <memory>
#include <vector>

namespace zunko
{

class ComponentePainel;
class IconeBalao;

/// The warning balloon of one need: pulses once a second with its gauge until the need is back at 20 or the
/// pet falls asleep. At most one balloon shows at a time.
class BalaoNotificacao : public engine::Behaviour<BalaoNotificacao>
{
public:
    /// The variants; one is chosen at random each time.
    std::vector<engine::Handle<IconeBalao>> baloes;
    /// The gauge of the same need.
    engine::Handle<ComponentePainel> compPainel;
    /// Seconds between pulses.
    float maxTime = 1;
    /// Played on this object's audio source when the balloon appears.
    std::shared_ptr<const engine::AudioClip> somBalao;

    void Awake() override;
    void Update() override;

    void AtivaBalao();
    void StartAnimacoes();
    void LoopAnimacoes();
    void PauseBalao();
    void FinalizaAnimacaoBalao();
    /// Some balloon is showing.
    static bool IsAnimado() { return isAnimando; }
    bool IsActiveLoop() const { return activeLoop; }

private:
    void MostrarVariante(bool value);

    static constexpr RunValue<bool, struct BalaoNotificacaoIsAnimando> isAnimando{};
    engine::Handle<IconeBalao> mBalao;
    float countTime = 0;
    bool activeLoop = false;
};

} // namespace zunko
