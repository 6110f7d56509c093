/*
 * Turns action words into calls or hiding, and applies the read-only flag to the buttons.
 */
#include "game/ui/AbstractPoupUp.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace zunko
{

void AbstractPoupUp::SetAction(const std::string& value)
{
    // Stored before acting, so the called action already reads the new value through Action().
    action = value;
    if (action == "close")
        GetGameObject().SetActive(false);
    else if (action == "YES")
        AcaoBotaoYes();
    else if (action == "NO")
        AcaoBotaoNo();
}

void AbstractPoupUp::SetLeitura()
{
    for (const auto& botao : botoes)
        if (engine::GameObject* objeto = botao.Get())
            objeto->SetActive(!isSoLeitura);
    // Lets OnValidate return early until the flag changes again.
    currentBoolState = isSoLeitura;
}

void AbstractPoupUp::OnValidate()
{
    if (isSoLeitura == currentBoolState)
        return;
    SetLeitura();
    if (engine::Text* texto = titulo.Get())
        texto->SetText(strTitulo);
    if (engine::Text* texto = descricao.Get())
        texto->SetText(strDescr);
}

} // namespace zunko
