/*
 * Animates a fixed set of pieces with a simple simulation. Soltar gives each piece a start
 * position, a velocity and a spin in `voos`, at the same index as in `pecas`, and Update moves
 * them until `duracao` has passed. `tempo` is the clock and the switch: negative means idle.
 */
#include "game/shop/FestaCompra.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zunko
{

namespace
{
constexpr float gravidade = 1400; // reference pixels per second squared
}

void FestaCompra::Soltar(engine::GameObject& tile)
{
    const auto* proprio = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = proprio ? proprio->GetCanvas() : nullptr;
    const auto* rect = tile.GetComponent<engine::RectTransform>();
    if (!canvas || !rect)
        return;
    const engine::Vector2 centro = canvas->ScreenToCanvas(rect->ScreenRect().Center());
    // Starting again during a flight resets all the flights, so the pieces are reused.
    voos.assign(pecas.size(), {});
    const float n = static_cast<float>(std::max<std::size_t>(1, pecas.size()));
    for (std::size_t i = 0; i < pecas.size(); ++i)
    {
        // A fan upwards (from 20° to 160°), speeds alternating, so the pieces spread evenly.
        const float k = static_cast<float>(i);
        // With 14 pieces the first leaves at 25° and the last at 155°.
        const float angulo = (20 + 140 * (k + 0.5f) / n) * std::numbers::pi_v<float> / 180;
        // The fraction of k * 0.618 gives speeds of 520, then about 681, then about 581.
        const float rapidez = 520 + 260 * std::fmod(k * 0.618f, 1.0f);
        voos[i] = {
            centro, {rapidez * std::cos(angulo), rapidez * std::sin(angulo)}, (i % 2 ? 1 : -1) * 540.0f};
        if (engine::GameObject* peca = pecas[i].Get())
        {
            peca->SetActive(true);
            peca->GetTransform().SetLocalRotation(37 * k);
        }
    }
    tempo = 0;
    if (auto* som = GetGameObject().GetComponent<engine::AudioSource>())
        som->Play();
    // Places the pieces at the tile at once, rather than leaving them where the last flight ended.
    Update();
}

int FestaCompra::Voando() const
{
    int n = 0;
    for (const auto& peca : pecas)
        n += peca && peca->ActiveSelf() ? 1 : 0;
    return n;
}

void FestaCompra::Update()
{
    if (tempo < 0)
        return;
    // Unscaled time keeps the pieces moving even when game time is slowed or stopped.
    const float dt = engine::Time::UnscaledDeltaTime();
    tempo += dt;
    const float t = std::min(tempo / duracao, 1.0f);
    for (std::size_t i = 0; i < pecas.size() && i < voos.size(); ++i)
    {
        engine::GameObject* peca = pecas[i].Get();
        if (!peca)
            continue;
        Voo& v = voos[i];
        v.velocidade.y -= gravidade * dt;
        v.velocidade = v.velocidade * 0.985f; // a little air, so they flutter down
        v.posicao += v.velocidade * dt;
        if (auto* rect = peca->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = v.posicao;
        peca->GetTransform().SetLocalRotation(peca->GetTransform().LocalRotation() + v.giro * dt);
        // Opaque for the first 60% of the flight, then a linear fade: at t = 0.8 the alpha is 0.5.
        if (auto* grafico = peca->GetComponent<engine::Graphic>())
            grafico->rendererAlpha = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
        if (t >= 1)
            peca->SetActive(false);
    }
    // Back to idle, so Update returns early until the next Soltar.
    if (t >= 1)
        tempo = -1;
}

} // namespace zunko
