/*
 * Asks the list each frame whether more lies this arrow's way and lets the answer drive both the
 * fade and the tap; a tap before the first Update does nothing.
 */
#include "game/shop/SetaLista.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shop/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zunko
{

void SetaLista::OnPointerDown(const engine::PointerEventData&)
{
    ScrollRect* scroll = lista.Get();
    if (!visivel || !scroll)
        return;
    scroll->Empurrar(direcao, distancia);
    if (auto* som = GetGameObject().GetComponent<engine::AudioSource>())
        som->Play();
}

void SetaLista::Update()
{
    const ScrollRect* scroll = lista.Get();
    visivel = scroll && scroll->TemMais(direcao);
    const float dt = engine::Time::UnscaledDeltaTime();
    if (auto* grupo = GetGameObject().GetComponent<engine::CanvasGroup>())
    {
        // Fades rather than pops, so it does not flicker as the list settles at an end.
        grupo->alpha = std::clamp(grupo->alpha + (visivel ? dt : -dt) / 0.2f, 0.0f, 1.0f);
        // Stops taking taps as soon as the fade-out begins.
        grupo->blocksRaycasts = visivel;
    }
    // A cycle lasts 1.1 seconds: the hop peaks at 7 a quarter of the way in, and the sine's
    // negative half is cut to 0 as a rest.
    fase = std::fmod(fase + dt / 1.1f, 1.0f);
    const float salto = 7 * std::sin(fase * 2 * std::numbers::pi_v<float>);
    GetGameObject().GetTransform().SetLocalPosition({static_cast<float>(direcao) * std::max(0.0f, salto), 0});
}

} // namespace zunko
