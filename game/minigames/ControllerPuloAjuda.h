#pragma once

#include "engine/core/Handle.h"
#include "game/ui/SomClique.h"

namespace engine
{
class Text;
}

namespace zunko
{

class GameController;

/// A counted button: each press asks the screen's game controller for one jump ("lib_Botao_pula") or one
/// help action ("lib_Botao_ajuda"), while uses are left; the last use fades the button out and hides it.
class ControllerPuloAjuda : public engine::Behaviour<ControllerPuloAjuda, SomClique>
{
public:
    /// Uses left (scene data).
    int valor = 0;
    /// Its child text showing `valor`; found at set-up.
    engine::Handle<engine::Text> txtValor;
    engine::Handle<GameController> controller;

    void Init() override;
    void EventoClique() override;
    void ActionFinishClique() override;
    /// Performs the button's action through the controller; false for any other button name.
    bool Gatilho();
    engine::Routine SetActiveFalse();
    bool HandlesPointer() const override { return ligado; }

private:
    void MostraValor();
    /// Press handling, switched off with the last use.
    bool ligado = true;
};

} // namespace zunko
