/*
 * Turns a finished press into an action string for the pop-up component on the parent object.
 */
#include "game/ui/ItemPoupUp.h"

#include "engine/scene/GameObject.h"
#include "game/ui/AbstractPoupUp.h"

namespace zunko
{

void ItemPoupUp::ActionFinishClique()
{
    engine::GameObject* pai = GetGameObject().Parent();
    AbstractPoupUp* controller = pai ? pai->GetComponent<AbstractPoupUp>() : nullptr;
    const std::string& nome = GetGameObject().name;
    if (controller)
    {
        if (nome == "Botao_fechar")
            controller->SetAction("close");
        else if (nome == "Botao_nao")
            controller->SetAction("NO");
        else if (nome == "Botao_sim")
            controller->SetAction("YES");
    }
    // Reached on each path, even without a parent or with an unknown name, since SomClique leaves
    // releasing the shared lock to the button.
    AbstractCliqueBounce::isBloqueado = false;
}

} // namespace zunko
