/*
 * Adds up the time the held sponge touches the pet and soaps it once that passes timePassarBucha.
 * The pointer methods move the sponge and switch the environment selector off during the press;
 * the trigger methods track contact. Release publishes AcaoDeCuidado if the pet was soaped, then
 * clears the press.
 */
#include "game/core/Esponja.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/AmbienteItens.h"
#include "game/core/EventosZunko.h"
#include "game/core/Zunko.h"

namespace zunko
{

void Esponja::Start()
{
    dragObject.emplace(GetGameObject(), true);
}

void Esponja::Update()
{
    if (!isDown || !isTriggering || completed)
        return;
    // Leaving the pet pauses the count without clearing it: 0.3 s of rubbing, a gap and a little
    // over 0.2 s more complete the default 0.5 s.
    contBucha += engine::Time::DeltaTime();
    if (contBucha > timePassarBucha)
    {
        if (auto itens = Hub::AmbienteItens())
            itens->EsponjaMouseDown();
        if (auto* fonte = GetGameObject().GetComponent<engine::AudioSource>())
            fonte->Play();
        // Stops further soaping until the sponge is released.
        completed = true;
    }
}

void Esponja::OnPointerDown(const engine::PointerEventData& /*data*/)
{
    if (!isDown)
    {
        SeletoresAmbienteEnable(false);
        isDown = true;
    }
    if (dragObject)
        dragObject->Down();
}

void Esponja::OnDrag(const engine::PointerEventData& /*data*/)
{
    if (isDown && dragObject)
        dragObject->Drag();
}

void Esponja::OnPointerUp(const engine::PointerEventData& /*data*/)
{
    if (!isDown)
        return;
    if (completed)
        Eventos::Publica(AcaoDeCuidado{});
    completed = false;
    if (dragObject)
        dragObject->Up(true);
    SeletoresAmbienteEnable(true);
    isDown = false;
    contBucha = 0;
}

bool Esponja::IsPet(const engine::Collider2D& other)
{
    return other.GetGameObject().GetComponent<Zunko>() != nullptr;
}

void Esponja::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (IsPet(other))
        isTriggering = true;
}

void Esponja::OnTriggerExit2D(engine::Collider2D& other)
{
    if (IsPet(other))
        isTriggering = false;
}

// Changes only the flag and the selector's buttons; the drag object is left alone.
void Esponja::SetDown(bool value)
{
    if (value == isDown)
        return;
    SeletoresAmbienteEnable(!value);
    isDown = value;
}

void Esponja::SeletoresAmbienteEnable(bool value)
{
    Eventos::Publica(SeletoresAmbiente{value});
}

} // namespace zunko
