/*
 * Counts the time the shower is held and sends a rinse through AmbienteItens at each full
 * interval. Releasing it publishes AcaoDeCuidado if at least one rinse was sent.
 */
#include "game/core/Ducha.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/AmbienteItens.h"
#include "game/core/EventosZunko.h"

namespace zunko
{

void Ducha::Update()
{
    if (!down)
        return;
    auxTempoMinimoDucha += engine::Time::DeltaTime();
    // At the default of 1 s, holding for 2.5 s gives two rinses; the remaining half second is
    // lost, as the next press starts from 0.
    if (auxTempoMinimoDucha >= tempoMinimoDucha)
    {
        auxTempoMinimoDucha = 0;
        if (auto itens = Hub::AmbienteItens())
            itens->ChuveiroMouseDown();
        completed = true;
    }
}

void Ducha::OnPointerDown(const engine::PointerEventData& /*data*/)
{
    down = true;
    MostrarGotas(true);
    auxTempoMinimoDucha = 0;
}

void Ducha::OnPointerUp(const engine::PointerEventData& /*data*/)
{
    // One event per hold, however many rinses it gave; the flag must be read before it is cleared
    // below.
    if (completed)
        Eventos::Publica(AcaoDeCuidado{});
    down = false;
    completed = false;
    MostrarGotas(false);
}

void Ducha::MostrarGotas(bool value)
{
    if (engine::GameObject* gotas = gotasDeAgua.Get())
        gotas->SetActive(value);
    // The running water, while held.
    if (auto* fonte = GetGameObject().GetComponent<engine::AudioSource>())
    {
        if (value)
            fonte->Play();
        else
            fonte->Stop();
    }
}

} // namespace zunko
