/*
 * Spends the limited uses of a button. Init finds the label and the game controller, EventoClique
 * passes a press on through Gatilho, and ActionFinishClique hides the object once no uses remain.
 * The controller's LiberaClique flag gates presses: it is tested before the action and cleared
 * after one succeeds.
 */
#include "game/minigames/ControllerPuloAjuda.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/minigames/GameController.h"
#include "game/ui/AnimeGO.h"

#include <string>

namespace zunko
{

void ControllerPuloAjuda::Init()
{
    SomClique::Init();
    txtValor = GetGameObject().GetComponentInChildren<engine::Text>(true);
    MostraValor();
    controller = GameController::FindMe();
}

void ControllerPuloAjuda::MostraValor()
{
    if (engine::Text* t = txtValor.Get())
        t->SetText(std::to_string(valor));
}

void ControllerPuloAjuda::EventoClique()
{
    SomClique::EventoClique();
    GameController* c = controller.Get();
    // Gatilho must stay last because it performs the action. Presses refused by any of these tests
    // cost no use.
    if (!ligado || !c || !c->LiberaClique() || valor <= 0 || !Gatilho())
        return;
    c->SetLiberaClique(false);
    --valor;
    MostraValor();
    if (valor == 0)
    {
        StartRoutine(AnimeGO::FadeCanvasRenderer(*this, 0, 1));
        ligado = false;
    }
}

bool ControllerPuloAjuda::Gatilho()
{
    GameController* c = controller.Get();
    if (!c)
        return false;
    const std::string& nome = GetGameObject().name;
    // The object's name selects the action, so renaming the button in the scene makes its presses
    // do nothing.
    if (nome == "lib_Botao_pula")
        return c->CliqueAvanco();
    if (nome == "lib_Botao_ajuda")
        return c->CliqueAjuda();
    return false;
}

void ControllerPuloAjuda::ActionFinishClique()
{
    AbstractCliqueBounce::isBloqueado = false;
    if (valor == 0)
        StartRoutine(SetActiveFalse());
}

engine::Routine ControllerPuloAjuda::SetActiveFalse()
{
    co_await engine::WaitSeconds{0.5};
    GetGameObject().SetActive(false);
}

} // namespace zunko
