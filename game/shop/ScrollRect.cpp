#include "game/shop/ScrollRect.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Util.h"

#include <cmath>

namespace zunko
{

const std::string ScrollRect::tagConteudo = "caixa_interna";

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
    if (sliding)
        if (engine::GameObject* atual = CheckCurrentItem())
            forcaX += (std::fabs(t.LocalPosition().x) - atual->GetTransform().LocalPosition().x) / 100;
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

engine::GameObject* ScrollRect::GetItemClicked() const
{
    const engine::GameObject* box = boxChild.Get();
    if (!box)
        return nullptr;
    const engine::Vector2 p = engine::Input::PointerScreenPosition();
    const engine::Rect ponteiro{p.x, p.y, 0.01f, 0.01f};
    for (const auto& child : box->Children())
        if (auto* rect = child->GetComponent<engine::RectTransform>())
            if (Util::Intersect(rect->ScreenRect(), ponteiro))
                return child.get();
    return nullptr;
}

} // namespace zunko
