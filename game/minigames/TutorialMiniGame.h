#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/base/Minigame.h"

namespace engine
{
class Toggle;
}

namespace zunko
{
namespace minigames
{
class EsporteRadical;
}

/// The instruction panel shown on entering a minigame screen: the game waits until it is closed with a
/// touch anywhere on it. Its check box ("Não mostrar de novo") is saved per minigame; a ticked box, or a
/// restart through the restart button (once), closes it at once.
class TutorialMiniGame : public engine::Behaviour<TutorialMiniGame>
{
public:
    engine::Handle<engine::Toggle> checkNaoExibir;
    Minigame minigame = Minigame::MEMORIA;

    void Start() override;
    bool HandlesPointer() const override { return true; }
    /// A touch on the panel (not on its check box, which only toggles) closes it.
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    /// Saves the box, starts the screen's game and hides the panel.
    void FechaTutorial();

private:
    /// The side-scrolling game of the panel's screen, or nullptr.
    minigames::EsporteRadical* EsporteDaTela() const;
};

} // namespace zunko
