/*
 * Moves the content once per frame by one signed speed, forcaX, fed by the pointer or the spring.
 * Update picks the phase: held, just released or coasting. Move then adds the spring, and
 * CheckLimits tests the step before it is taken. Empurrar enters the coasting phase directly with
 * a fixed destination, which the next press cancels. Until Start finds the content, Update does
 * nothing.
 */
#include "game/shop/ScrollRect.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <cmath>

namespace zunko
{

const std::string ScrollRect::tagConteudo = "caixa_interna";

// A content assigned beforehand is kept; otherwise the first tagged object in this object's own
// hierarchy wins over the scene-wide search.
void ScrollRect::Start()
{
    if (boxChild)
        return;
    GetGameObject().ForEachInHierarchy(
        [&](engine::GameObject& o)
        {
            if (!boxChild && o.tag == tagConteudo)
                boxChild = &o;
        });
    if (!boxChild)
        boxChild = engine::GameObject::FindWithTag(tagConteudo);
}

engine::Vector2 ScrollRect::PointerPosition() const
{
    engine::Vector2 p = engine::Input::PointerScreenPosition();
    // Window pixels → the canvas's reference pixels, so a drag moves the list under the finger.
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>())
        if (const engine::Canvas* canvas = rect->GetCanvas(); canvas && canvas->ScaleFactor() > 0)
            return {p.x / canvas->ScaleFactor(), p.y / canvas->ScaleFactor()};
    return p;
}

void ScrollRect::OnPointerDown(const engine::PointerEventData&)
{
    indoAoDestino = false;
    positionTouch = PointerPosition();
    down = true;
    sliding = false;
    init = true;
}

void ScrollRect::OnPointerUp(const engine::PointerEventData&)
{
    down = false;
}

void ScrollRect::Update()
{
    if (!boxChild)
        return;
    if (down)
    {
        const engine::Vector2 p = PointerPosition();
        forcaX = p.x - positionTouch.x;
        Move();
        positionTouch = p;
    }
    else if (sliding)
    {
        Move();
        forcaX *= 0.92f;
    }
    else if (init)
    {
        // First frame after the release: the last pointer movement, boosted by 1.2, becomes the
        // starting speed, so 10 pixels give 12. The list moves again from the next frame.
        sliding = true;
        forcaX = (PointerPosition().x - positionTouch.x) * 1.2f;
    }
}

void ScrollRect::Move()
{
    engine::GameObject* box = boxChild.Get();
    if (!box)
        return;
    engine::Transform& t = box->GetTransform();
    // The spring: a hundredth of the distance to the rest point each frame. Within the limits that is the
    // nearest child's place at the origin, (|x| - child x) / 100, as always; past them the limit itself, so
    // the spring never holds the list pressed against an end, short of it.
    if (sliding && CheckCurrentItem())
        forcaX += (PontoDeRepouso() - t.LocalPosition().x) / 100;
    // With limitRight = -1000, x = -990 and forcaX = -30 would reach -1020: the list is put at
    // -1000 and the speed drops to -22.5.
    if (CheckLimits())
        t.SetLocalPosition({t.LocalPosition().x + forcaX, t.LocalPosition().y});
    else
    {
        t.SetLocalPosition(positionOK);
        forcaX *= 0.75f;
    }
}

bool ScrollRect::CheckLimits()
{
    const engine::GameObject* box = boxChild.Get();
    if (!box)
        return false;
    const float n = box->GetTransform().LocalPosition().x + forcaX;
    if (n > limitLeft)
    {
        positionOK = {limitLeft, 0};
        return false;
    }
    if (n < limitRight)
    {
        positionOK = {limitRight, 0};
        return false;
    }
    return true;
}

// Move uses the result as a test that the content has children, so an empty list gets no spring.
// Inactive children count here, unlike in RepousoMaisProximo.
engine::GameObject* ScrollRect::CheckCurrentItem() const
{
    const engine::GameObject* box = boxChild.Get();
    if (!box)
        return nullptr;
    const float alvo = std::fabs(box->GetTransform().LocalPosition().x);
    engine::GameObject* melhor = nullptr;
    float menor = 0;
    for (const auto& child : box->Children())
    {
        const float d = std::fabs(child->GetTransform().LocalPosition().x - alvo);
        if (!melhor || d < menor)
        {
            melhor = child.get();
            menor = d;
        }
    }
    return melhor;
}

float ScrollRect::RepousoMaisProximo(float x) const
{
    const engine::GameObject* box = boxChild.Get();
    if (!box)
        return 0;
    // std::clamp needs a low bound no higher than the high one; if limitRight is above limitLeft,
    // the range collapses to limitLeft.
    const float baixo = std::min(limitLeft, limitRight);
    float melhor = std::clamp(x, baixo, limitLeft);
    float menor = -1;
    for (const auto& child : box->Children())
    {
        if (!child->ActiveSelf())
            continue;
        // A child at 300 sits at the origin when the content is at -300. For x = -400 and children
        // at 0, 300 and 600, the distances are 400, 100 and 200, so -300 is chosen.
        const float ponto = std::clamp(-child->GetTransform().LocalPosition().x, baixo, limitLeft);
        const float d = std::fabs(ponto - x);
        if (menor < 0 || d < menor)
        {
            melhor = ponto;
            menor = d;
        }
    }
    return melhor;
}

float ScrollRect::PontoDeRepouso() const
{
    if (indoAoDestino)
        return destino;
    const engine::GameObject* box = boxChild.Get();
    return box ? RepousoMaisProximo(box->GetTransform().LocalPosition().x) : 0;
}

bool ScrollRect::TemMais(int direcao) const
{
    const engine::GameObject* box = boxChild.Get();
    if (!box)
        return false;
    const float x = box->GetTransform().LocalPosition().x;
    // The one-pixel margin ignores the remainder the spring leaves as it closes in: x = -0.5 under
    // limitLeft = 0 counts as the left end.
    return direcao < 0 ? x < limitLeft - 1 : x > limitRight + 1;
}

void ScrollRect::Empurrar(int direcao, float distancia)
{
    if (!boxChild || down)
        return;
    init = true;
    sliding = true;
    const float x = boxChild->GetTransform().LocalPosition().x;
    // Measured from the current position, not from an earlier destination: x = -100, direction 1
    // and 780 aim at -880, then take the nearest rest point.
    destino = RepousoMaisProximo(x - static_cast<float>(direcao) * distancia);
    indoAoDestino = true;
}

engine::GameObject* ScrollRect::GetItemClicked() const
{
    const engine::GameObject* box = boxChild.Get();
    if (!box)
        return nullptr;
    // Window pixels, not PointerPosition, to match ScreenRect; the tiny size makes the point a
    // rectangle for the overlap test.
    const engine::Vector2 p = engine::Input::PointerScreenPosition();
    const engine::Rect ponteiro{p.x, p.y, 0.01f, 0.01f};
    for (const auto& child : box->Children())
        if (auto* rect = child->GetComponent<engine::RectTransform>())
            if (Util::Intersect(rect->ScreenRect(), ponteiro))
                return child.get();
    return nullptr;
}

} // namespace zunko
