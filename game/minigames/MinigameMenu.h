#pragma once

#include "engine/core/Handle.h"
#include "game/ui/ClickBounce.h"

#include <string>

namespace zunko
{

class ComponentePainel;

/// A button of the pet's minigame menu: opens its minigame's screen when the pet has the energy to play.
/// A button whose screen the game does not have yet is shown locked (greyed, with its "IconeLock" child)
/// and takes no press.
class MinigameMenu : public engine::Behaviour<MinigameMenu, ClickBounce>
{
public:
    static const std::string mensagemCansado;

    /// Scene path of the minigame's screen.
    std::string telaDestino;
    /// The energy gauge, pulsed when the pet is too tired.
    engine::Handle<ComponentePainel> energia;

    /// Whether the game has the screen this button opens.
    bool Disponivel() const;

    void Init() override;
    void EventoClique() override {}
    void ActionFinishClique() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
};

} // namespace zunko
