/*
 * Draws a dimmed screen with a soft clear window by placing UI pieces: eight for the faded edge,
 * four for the plain dimming and an optional shadow. OnEnable finds the target and resets the
 * state. Each frame Update turns the target's position into a displacement, steps the opening up
 * or down and ends in Dispor, which computes the rectangles afresh from those two values.
 */
#include "game/guidance/Holofote.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zunko
{

namespace
{
constexpr engine::Vector2 design{1280, 720};

void Colocar(const engine::Handle<engine::GameObject>& objeto, engine::Rect r)
{
    engine::GameObject* o = objeto.Get();
    if (!o)
        return;
    auto* rect = o->GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    const engine::Vector2 posicao{r.x, r.y};
    const engine::Vector2 tamanho{std::max(0.0f, r.width), std::max(0.0f, r.height)};
    // Only touch the layout when it changes, so a still spotlight costs no redraw.
    if (rect->anchoredPosition.x != posicao.x || rect->anchoredPosition.y != posicao.y ||
        rect->sizeDelta.x != tamanho.x || rect->sizeDelta.y != tamanho.y)
    {
        rect->anchoredPosition = posicao;
        rect->sizeDelta = tamanho;
    }
}
} // namespace

void Holofote::OnEnable()
{
    // Looked up once per enable: if procurarAlvo finds nothing, Update counts the target as absent
    // and the light stays closed.
    alvo = procurarAlvo ? procurarAlvo() : nullptr;
    seguindo = false;
    deslocamento = {};
    abertura = 0;
    Dispor();
}

bool Holofote::PosicaoDoAlvo(engine::Vector2& posicao) const
{
    engine::GameObject* o = alvo.Get();
    if (!o || !o->ActiveInHierarchy() || o->IsDestroyMarked())
        return false;
    const auto* proprio = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = proprio ? proprio->GetCanvas() : nullptr;
    if (!canvas)
        return false;
    engine::Vector2 pixel;
    if (const auto* rect = o->GetComponent<engine::RectTransform>())
        pixel = rect->ScreenPosition();
    else if (const engine::Camera* camera = engine::Camera::Main())
        pixel = camera->WorldToScreenPoint(o->GetTransform().Position());
    else
        return false;
    // From the point the light keeps to, so a new window shape (which moves both alike) is no movement.
    const engine::Vector2 tela = canvas->Size();
    posicao = canvas->ScreenToCanvas(pixel) - engine::Vector2{ancora.x * tela.x, ancora.y * tela.y};
    return true;
}

void Holofote::Update()
{
    bool presente = !procurarAlvo;
    if (procurarAlvo)
    {
        engine::Vector2 p;
        presente = PosicaoDoAlvo(p);
        // The origin is taken once per enable, so a target that hides and returns elsewhere still
        // shifts the light by its full distance from there.
        if (presente && !seguindo)
        {
            origemAlvo = p;
            seguindo = true;
        }
        // With the target gone the last displacement stays, so the light closes where the target
        // was last seen.
        if (presente)
            deslocamento = p - origemAlvo;
    }
    // At 0.25 s, a 0.05 s frame moves the opening by 0.2, five frames in all; a zero time opens or
    // closes in one step.
    const float passo = tempoAbertura > 0 ? engine::Time::DeltaTime() / tempoAbertura : 1.0f;
    abertura = std::clamp(abertura + (presente ? passo : -passo), 0.0f, 1.0f);
    Dispor();
}

void Holofote::Dispor()
{
    const auto* proprio = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = proprio ? proprio->GetCanvas() : nullptr;
    if (!canvas)
        return;
    const engine::Vector2 tela = canvas->Size();
    const float escala = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    // Whole output pixels, so the strips and the oval's picture meet without a seam.
    auto px = [escala](float v) { return std::round(v * escala) / escala; };

    // With ancora.x 0.5 on a canvas 1600 wide, the design's left edge lands at 0.5 * (1600 - 1280)
    // = 160, plus the displacement.
    const engine::Vector2 canto{ancora.x * (tela.x - design.x) + deslocamento.x,
                                ancora.y * (tela.y - design.y) + deslocamento.y};
    const engine::Vector2 meio{canto.x + foco.x + foco.width / 2, canto.y + foco.y + foco.height / 2};
    // Eases open, so the light seems to gather on the target.
    const float t = abertura * abertura * (3 - 2 * abertura);
    // Half open, t = 0.25 * 2 = 0.5, so a foco 100 wide with pena 40 reaches (50 + 40) * 0.5 = 45
    // to each side.
    const float meiaLargura = (foco.width / 2 + pena) * t, meiaAltura = (foco.height / 2 + pena) * t;
    const float x0 = px(meio.x - meiaLargura), x1 = px(meio.x + meiaLargura);
    const float y0 = px(meio.y - meiaAltura), y1 = px(meio.y + meiaAltura);
    area = {x0, y0, x1 - x0, y1 - y0};
    // Corners shrink with a small window so they do not cross: 30 wide by 200 high gives p = 15
    // and a bottom side of zero width. Rounding p up can make a side negative, which Colocar cuts
    // to zero.
    const float p = std::min({px(pena), px((x1 - x0) / 2), px((y1 - y0) / 2)});

    const std::array<engine::Rect, 8> pecas{{
        {x0, y0, p, p},
        {x1 - p, y0, p, p},
        {x0, y1 - p, p, p},
        {x1 - p, y1 - p, p, p},
        {x0 + p, y0, x1 - x0 - 2 * p, p},
        {x0 + p, y1 - p, x1 - x0 - 2 * p, p},
        {x0, y0 + p, p, y1 - y0 - 2 * p},
        {x1 - p, y0 + p, p, y1 - y0 - 2 * p},
    }};
    for (std::size_t i = 0; i < pecas.size(); ++i)
        Colocar(bordas[i], pecas[i]);
    if (sombra.width > 0)
    {
        // Fades in with the light: closed, the plain dimming already covers it.
        const engine::Vector2 m{canto.x + sombra.x + sombra.width / 2,
                                canto.y + sombra.y + sombra.height / 2};
        Colocar(manchaSombra, {px(m.x - sombra.width / 2 * t), px(m.y - sombra.height / 2 * t),
                               px(sombra.width * t), px(sombra.height * t)});
    }
    // The left and right bands fill only the height between the bottom and top ones, so no two
    // overlap and darken twice. Closed, y0 equals y1, and the bottom and top bands alone cover the
    // screen.
    const float baixo = std::clamp(y0, 0.0f, tela.y), cima = std::clamp(y1, 0.0f, tela.y);
    const float esquerda = std::clamp(x0, 0.0f, tela.x), direita = std::clamp(x1, 0.0f, tela.x);
    Colocar(faixas[0], {0, 0, tela.x, baixo});
    Colocar(faixas[1], {0, cima, tela.x, tela.y - cima});
    Colocar(faixas[2], {0, baixo, esquerda, cima - baixo});
    Colocar(faixas[3], {direita, baixo, tela.x - direita, cima - baixo});
}

} // namespace zunko
