/*
 * Lays out a row of children again on each update and fades those leaving the window. Arrumar
 * places the children first, then derives the content width and the scroll limit from their sum.
 * Esmaecer runs last because it reads the positions just written, shifted by the content's own
 * scroll offset.
 */
#include "game/shop/ListaHorizontal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/ScrollRect.h"

#include <algorithm>

namespace zunko
{

void ListaHorizontal::Update()
{
    Arrumar();
}

void ListaHorizontal::Arrumar()
{
    engine::GameObject& conteudo = GetGameObject();
    float x = 0;
    for (const auto& child : conteudo.Children())
    {
        if (!child->ActiveSelf())
            continue;
        auto* rect = child->GetComponent<engine::RectTransform>();
        // A child without a rect counts as zero wide but still takes a gap.
        const float largura = rect ? rect->Size().x : 0;
        // Children hang from the content's left edge: their local x is their left side.
        child->GetTransform().SetLocalPosition({x, child->GetTransform().LocalPosition().y});
        x += largura + espaco;
    }
    // The loop leaves one gap too many, which the margin replaces: two children of 100 with the
    // default values give 240 - 20 + 20 = 240.
    const float total = x - espaco + margem;
    auto* proprio = conteudo.GetComponent<engine::RectTransform>();
    if (proprio)
        proprio->SetSize({total, proprio->Size().y});
    engine::GameObject* pai = conteudo.Parent();
    ScrollRect* scroll = pai ? pai->GetComponent<ScrollRect>() : nullptr;
    auto* janela = pai ? pai->GetComponent<engine::RectTransform>() : nullptr;
    if (!scroll || !janela)
        return;
    // With limitLeft 0, a window of 200 and a total of 240 give -40. Content narrower than the
    // window gives limitLeft itself, leaving no room to scroll.
    scroll->limitRight = std::min(scroll->limitLeft, janela->Size().x - total);
    Esmaecer(janela->Size().x);
}

void ListaHorizontal::Esmaecer(float visivel)
{
    engine::GameObject& conteudo = GetGameObject();
    const float deslocamento = conteudo.GetTransform().LocalPosition().x;
    for (const auto& child : conteudo.Children())
    {
        auto* grupo = child->GetComponent<engine::CanvasGroup>();
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (!grupo || !rect)
            continue;
        // At least 1, so the division below never meets a zero width.
        const float largura = std::max(1.0f, rect->Size().x);
        const float esquerda = child->GetTransform().LocalPosition().x + deslocamento;
        // Sums what sticks out on both sides. A child 90 wide with 15 outside gets alpha 1 - 45/90
        // = 0.5, and at that value it already stops taking presses.
        const float fora = std::max(0.0f, -esquerda) + std::max(0.0f, esquerda + largura - visivel);
        // Fully gone once a third of the child is outside.
        grupo->alpha = std::clamp(1.0f - 3.0f * fora / largura, 0.0f, 1.0f);
        grupo->blocksRaycasts = grupo->alpha > 0.5f;
    }
}

} // namespace zunko
