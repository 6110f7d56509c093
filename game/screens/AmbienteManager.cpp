/*
 * Applies an environment change to the whole screen: stores the choice, then refreshes the
 * selector, the item carousel, the background strip and the pet, skipping whichever of them is not
 * present. Start sends the saved environment down the same path as a later change, so the first
 * screen needs no setup of its own. Falling asleep and waking run apart from this, as two chained
 * routines that swap the awake pet for the sleeping one and then drop the overlay.
 */
#include "game/screens/AmbienteManager.h"

#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/AmbienteItens.h"
#include "game/core/CasinhaDormindo.h"
#include "game/core/EventosZunko.h"
#include "game/core/Zunko.h"
#include "game/screens/AmbienteSeletor.h"
#include "game/screens/BackgroundManager.h"
#include "game/ui/SeletorCarrossel.h"

namespace zunko
{

void AmbienteManager::Awake()
{
    telaPronta = false;
    Hub::SetAmbienteManager(this);
    // The answer is written into the event itself, so whoever asks needs no reference to this
    // class.
    Eventos::Assina<PerguntaAmbiente>(*this, [this](PerguntaAmbiente& e) { e.atual = currentAmbiente; });
    Eventos::Assina<ZunkoDormindo>(*this,
                                   [this](ZunkoDormindo& e)
                                   {
                                       ShowZunkoDormindo(e.dormindo, e.fast);
                                       // Set as soon as the routine is started; the swap itself
                                       // comes at least one frame later.
                                       e.mostrado = true;
                                   });
    Eventos::Assina<SeletoresAmbiente>(*this,
                                       [this](SeletoresAmbiente& e) { SeletoresAmbienteEnable(e.ativos); });
}

void AmbienteManager::Start()
{
    SetCurrentAmbiente(DataBase::GetAmbiente());
}

int AmbienteManager::AmbienteCount() const
{
    auto fundo = Hub::Background();
    return fundo ? fundo->GetBackgroundCount() : 3;
}

void AmbienteManager::SetCurrentAmbiente(Ambiente ambiente)
{
    // Must precede the selector's refresh, because AmbienteSeletor::SetItens reads the environment
    // back through GetCurrentAmbiente.
    currentAmbiente = ambiente;
    DataBase::SetAmbiente(ambiente);
    if (ambienteSeletor)
        ambienteSeletor->SetItens();
    telaPronta = false;
    if (itensSeletor)
        itensSeletor->SetItens();
    // Comes after the selector's refresh: when the environment is unchanged the strip lays itself
    // out within this call and asks the selector for both neighbours.
    if (auto fundo = Hub::Background())
        fundo->SetBackGround(ambiente);
    auto zunko = Hub::Zunko();
    if (zunko)
    {
        zunko->CheckSaiuSemEnxaguar();
        // The pet sleeps only in the yard: elsewhere it wakes at once.
        if (ambiente != Ambiente::QUINTAL && zunko->IsDormindo())
            zunko->SetDormindo(false, true);
    }
    if (ambiente == Ambiente::QUINTAL)
        if (auto itens = Hub::AmbienteItens())
            itens->CorCasinhaZunko();
    TingeColeira();
    telaPronta = true;
}

void AmbienteManager::TingeColeira()
{
    auto zunko = Hub::Zunko();
    if (zunko && !zunko->IsDormindo())
        zunko->SetCorColeira();
}

void AmbienteManager::SeletoresAmbienteEnable(bool status)
{
    if (ambienteSeletor)
        ambienteSeletor->SeletorEnable(status);
}

int AmbienteManager::DirecaoAmbienteSeletor() const
{
    // Without a selector the answer is 0, which gives the strip a slide target equal to its own
    // position.
    return ambienteSeletor ? ambienteSeletor->Direcao() : 0;
}

int AmbienteManager::GetLeftNextAmbiente() const
{
    return ambienteSeletor ? ambienteSeletor->GetLeftNext() : static_cast<int>(currentAmbiente);
}

int AmbienteManager::GetRightNextAmbiente() const
{
    return ambienteSeletor ? ambienteSeletor->GetRightNext() : static_cast<int>(currentAmbiente);
}

// Has three outcomes. A different environment takes the full change, which raises telaPronta
// itself. A sleeping pet only gets its house restyled. Otherwise the yard recolours the house,
// other environments rebuild the item carousel, and the strip is not touched.
void AmbienteManager::BackFromStore(Ambiente novoAmbiente)
{
    telaPronta = false;
    if (novoAmbiente != currentAmbiente)
    {
        SetCurrentAmbiente(novoAmbiente);
        return;
    }
    auto zunko = Hub::Zunko();
    if (zunko && zunko->IsDormindo())
    {
        // Stays not ready until the next environment change.
        if (auto casinha = Hub::CasinhaDormindo())
            casinha->SetStyleCasinha();
        return;
    }
    if (currentAmbiente == Ambiente::QUINTAL)
    {
        if (auto itens = Hub::AmbienteItens())
            itens->CorCasinhaZunko();
    }
    else if (itensSeletor)
    {
        itensSeletor->SetItens();
    }
    TingeColeira();
    telaPronta = true;
}

void AmbienteManager::ShowZunkoDormindo(bool value, bool fast)
{
    float delay = 0;
    if (!fast)
    {
        if (transicao)
            transicao->SetActive(true);
        delay = delayTransicao;
    }
    StartRoutine(SetZunkoDormindo(value, delay));
}

engine::Routine AmbienteManager::SetZunkoDormindo(bool value, float delay)
{
    // Even no delay waits for the next frame.
    if (delay > 0)
        co_await engine::WaitSeconds{delay};
    else
        co_await engine::NextFrame{};
    // Yard items and awake pet get the opposite value to the sleeping house, all in the same
    // frame, so both forms of the pet are not shown together.
    if (auto itens = Hub::AmbienteItens())
        itens->QuintalItemsEnable(!value);
    if (auto zunko = Hub::Zunko())
        zunko->Enable(!value);
    if (auto casinha = Hub::CasinhaDormindo())
        casinha->Enable(value);
    StartRoutine(FinishTransicao(delay));
}

engine::Routine AmbienteManager::FinishTransicao(float delay)
{
    if (delay > 0)
        co_await engine::WaitSeconds{delay};
    else
        co_await engine::NextFrame{};
    // A fast change reaches this too, although it did not raise the overlay.
    if (transicao)
        transicao->SetActive(false);
}

} // namespace zunko
