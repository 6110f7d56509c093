/*
 * Sets the glow's alpha and scale each frame from a repeating breath and a fading flare, and
 * watches the energy level to start the flare.
 */
#include "game/core/BrilhoSono.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zunko
{

void BrilhoSono::Update()
{
    engine::Image* brilho = imagem.Get();
    if (!brilho)
        return;
    auto zunko = Hub::Zunko();
    if (!zunko || !zunko->IsDormindo())
    {
        brilho->color.a = 0;
        ultimaEnergia = -1;
        flare = 0;
        return;
    }
    const float energia = ZunkoStatus::GetEnergia();
    // While awake ultimaEnergia is -1, so the first sleeping frame only stores the level and
    // cannot flare.
    if (ultimaEnergia >= 0 && energia > ultimaEnergia)
        flare = 1;
    ultimaEnergia = energia;

    const float dt = engine::Time::DeltaTime();
    fase = std::fmod(fase + dt / 2.4f, 1.0f); // one slow breath, like the sleeping pet's
    flare = std::max(0.0f, flare - dt / 1.5f);
    const float respira = 0.5f - 0.5f * std::cos(fase * 2 * std::numbers::pi_v<float>);
    // With the default values a full breath and a full flare give 0.9 + 0.5 = 1.4, hence the cap
    // at 1.
    brilho->color.a = std::min(1.0f, alphaMin + (alphaMax - alphaMin) * respira + clarao * flare);
    const float escala = 1 + 0.3f * flare;
    GetGameObject().GetTransform().SetLocalScale({escala, escala});
}

} // namespace zunko
