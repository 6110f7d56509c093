/*
 * Passes taps on an arrow to its selector, unless the arrow is switched off or the selector handle
 * is empty.
 */
#include "game/ui/BotaoSeletor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/SeletorCarrossel.h"
#include "game/ui/Util.h"

namespace zunko
{

void BotaoSeletor::OnPointerClick(const engine::PointerEventData&)
{
    if (!interactable || !seletor)
        return;
    // Only the sign counts, and 0 goes right.
    if (direcao < 0)
        seletor->SeletorLeft();
    else
        seletor->SeletorRight();
}

void BotaoSeletor::SetInteractable(bool value)
{
    interactable = value;
    if (auto* imagem = GetGameObject().GetComponent<engine::Image>())
        Util::SetAlpha(*imagem, value ? 1.0f : alphaInativo);
}

} // namespace zunko
