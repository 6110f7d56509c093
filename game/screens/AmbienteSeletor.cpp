/*
 * Turns a press on the environment arrows into a change in AmbienteManager, which in turn calls
 * SetItens to bring the index and option count in line with the environment it holds.
 */
#include "game/screens/AmbienteSeletor.h"

#include "engine/scene/GameObject.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/EventosZunko.h"
#include "game/screens/AmbienteManager.h"
#include "game/ui/BotaoSeletor.h"

namespace zunko
{

void AmbienteSeletor::SetItens()
{
    if (auto manager = Hub::AmbienteManager())
        SeletorSetup(static_cast<int>(manager->GetCurrentAmbiente()), manager->AmbienteCount());
}

void AmbienteSeletor::SetOptionInSeletor()
{
    auto manager = Hub::AmbienteManager();
    if (manager && manager->TelaPronta())
        PlayAudioSeletor();
}

void AmbienteSeletor::SeletorUpdate()
{
    Eventos::Publica(AcaoDeCuidado{});
    if (auto manager = Hub::AmbienteManager())
        manager->SetCurrentAmbiente(static_cast<Ambiente>(index));
    // Has to follow the change: SetCurrentAmbiente ends by raising telaPronta, and without that
    // the tick stays silent.
    SetOptionInSeletor();
}

void AmbienteSeletor::SeletorEnable(bool status)
{
    for (BotaoSeletor* botao : GetGameObject().GetComponentsInChildren<BotaoSeletor>(true))
        botao->SetInteractable(status);
}

} // namespace zunko
