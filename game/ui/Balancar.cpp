/*
 * Rocks an object with a decaying sine after a tap. The click sets tempo to 0, Update advances it
 * and writes the rotation, and −1 marks rest.
 */
#include "game/ui/Balancar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace zunko
{

void Balancar::OnPointerClick(const engine::PointerEventData&)
{
    tempo = 0;
    if (auto* som = GetGameObject().GetComponent<engine::AudioSource>())
        som->Play();
}

void Balancar::Update()
{
    if (tempo < 0)
        return;
    tempo += engine::Time::DeltaTime();
    // A zero or negative duration counts as finished, which avoids a division by zero.
    const float t = duracao > 0 ? tempo / duracao : 1.0f;
    if (t >= 1)
    {
        tempo = -1;
        GetGameObject().GetTransform().SetLocalRotation(0);
        return;
    }
    // A swing that dies away.
    const float giro = angulo * (1 - t) * std::sin(2 * std::numbers::pi_v<float> * balancos * t);
    // With the default settings, t = 0.25 gives 7 × 0.75 × sin(1.5π) = −5.25 degrees.
    GetGameObject().GetTransform().SetLocalRotation(giro);
}

} // namespace zunko
