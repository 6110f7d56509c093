/*
 * Handles the back press: in shop mode it learns from the VoltarDaLoja event how long to wait,
 * then a routine waits and steps back.
 */
#include "game/screens/ClickVoltar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/base/TelaManager.h"
#include "game/screens/EventosTelas.h"
#include "game/ui/Util.h"

namespace zunko
{

void ClickVoltar::Init()
{
    // A mode set before the first start survives this one call, because the flag is consumed
    // below.
    if (!definidoAntesDoInicio)
        voltar = Voltar::DEFAULT;
    definidoAntesDoInicio = false;
}

void ClickVoltar::ActionFinishClique()
{
    float delay = 0;
    if (voltar == Voltar::LOJA)
    {
        voltar = Voltar::DEFAULT;
        VoltarDaLoja evento;
        Eventos::Publica(evento);
        // Read after Publica, since a listener fills in the wait.
        delay = evento.delay;
    }
    StartRoutine(VoltarDepois(delay));
}

engine::Routine ClickVoltar::VoltarDepois(float delay)
{
    // Even without an animation the step back waits for the next frame.
    if (delay > 0)
        co_await engine::WaitSeconds{delay};
    else
        co_await engine::NextFrame{};
    ClickBounce::isBloqueado = false;
    TelaManager::Voltar();
}

} // namespace zunko
