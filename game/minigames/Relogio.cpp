/*
 * Animates a dial by writing an angle into a material of its own, put on the sprite in Awake and
 * replaced by the previous one in OnDestroy. StartTime and SetTime share one reset and differ in
 * whether Update then moves the time or only redraws it.
 */
#include "game/minigames/Relogio.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Interfaces.h"

namespace zunko
{
namespace
{
engine::MaterialTarget* Alvo(const engine::Handle<engine::Component>& sprite)
{
    return dynamic_cast<engine::MaterialTarget*>(sprite.Get());
}
} // namespace

void Relogio::Awake()
{
    material = std::make_shared<engine::Material>(shader);
    // The sprite's colour is carried over so the dial keeps its tint under the new material.
    if (auto* cor = dynamic_cast<engine::ColorTarget*>(spriteAnimacao.Get()))
        material->color = cor->GetColor();
    if (engine::MaterialTarget* alvo = Alvo(spriteAnimacao))
    {
        auxMaterial = alvo->GetMaterial();
        alvo->SetMaterial(material);
    }
    else
    {
        engine::Log::Warning("Relógio sem mostrador: " + GetGameObject().name);
    }
    UpdateMaterial(1);
    // A total already set when the clock wakes starts it without a call from outside.
    if (timeTotal != 0)
        StartTime(timeTotal, incremetar);
}

void Relogio::Update()
{
    if (timeTotal != 0)
        UpdateMaterial(auxTimeTotal / timeTotal);
    if (!autonomo)
        return;
    const float passo = engine::Time::DeltaTime();
    if (incremetar)
    {
        // The test comes before the step, so the last step can pass the total slightly; the clamp
        // in UpdateMaterial keeps the drawing at full.
        if (auxTimeTotal < timeTotal)
            auxTimeTotal += passo;
    }
    else if (auxTimeTotal > 0)
    {
        auxTimeTotal -= passo;
    }
}

void Relogio::OnDestroy()
{
    if (engine::MaterialTarget* alvo = Alvo(spriteAnimacao))
        alvo->SetMaterial(auxMaterial);
}

void Relogio::StartTime(float total, bool incrementar)
{
    // SetTime lowers `autonomo`, so the flag has to be raised after it.
    SetTime(total, incrementar);
    autonomo = true;
}

void Relogio::SetTime(float total, bool incrementar)
{
    timeTotal = total;
    incremetar = incrementar;
    autonomo = false;
    auxTimeTotal = incrementar ? 0 : total;
}

void Relogio::Incrementa(float time)
{
    if (auxTimeTotal < timeTotal)
        auxTimeTotal += time;
}

void Relogio::Decrementa(float time)
{
    if (auxTimeTotal > 0)
        auxTimeTotal -= time;
}

void Relogio::UpdateMaterial(float value)
{
    const float t = engine::math::Clamp01(value);
    // A value of 0.5 gives -3.14 + 6.28 × 0.5 = 0, the middle of the range.
    if (material)
        material->SetFloat(parametroAngulo, -3.14f + (3.14f - -3.14f) * t);
}

} // namespace zunko
