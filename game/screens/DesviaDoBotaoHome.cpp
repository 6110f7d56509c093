/*
 * Checks the home button every frame and moves the element to match, so no one has to announce a
 * change; without a manager or a button it takes posicaoSemHome.
 */
#include "game/screens/DesviaDoBotaoHome.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/BotaoManager.h"

namespace zunko
{

void DesviaDoBotaoHome::Update()
{
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    bool home = false;
    if (BotaoManager* botoes = Hub::BotaoManager().Get())
        if (engine::GameObject* botao = botoes->botaoHome.Get())
            home = botao->ActiveInHierarchy();
    rect->anchoredPosition = home ? posicaoComHome : posicaoSemHome;
}

} // namespace zunko
