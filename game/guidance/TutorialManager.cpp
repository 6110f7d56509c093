/*
 * Steps through the tutorial one TutorialStep at a time. Start puts up the overlays and, after a
 * pause, Iniciar opens the first step through Setup. Each AcaoDeCuidado event calls Next, which
 * closes the open step and moves to the following one, or finishes after the last. The flags
 * emTransicao and finalizado keep Next from acting twice, while isUsandoPainel tells Update when
 * to bring a dismissed text back.
 */
#include "game/guidance/TutorialManager.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/base/TelaManager.h"
#include "game/core/EventosZunko.h"
#include "game/core/ZunkoStatus.h"
#include "game/guidance/PainelMensagem.h"
#include "game/guidance/TutorialStep.h"

namespace zunko
{

const std::string TutorialManager::mensagemConcluido = "Tutorial concluído com sucesso!";
const std::string TutorialManager::falaConcluido = "Au au! Agora você já sabe cuidar de mim. Vamos brincar?";

void TutorialManager::Awake()
{
    steps = GetGameObject().GetComponents<TutorialStep>();
    Hub::SetTutorialManager(this);
    // The event's content is not read, so whichever care action is reported completes the open
    // step.
    Eventos::Assina<AcaoDeCuidado>(*this, [this](AcaoDeCuidado&) { Next(); });
    Eventos::Assina<PerguntaOrientacao>(*this, [](PerguntaOrientacao& e) { e.tutorialAberto = true; });
}

void TutorialManager::Start()
{
    EnableTutorial(true);
    StartRoutine(Iniciar());
}

void TutorialManager::Update()
{
    if (!isUsandoPainel)
        return;
    auto painel = Hub::PainelMensagem();
    if (!painel || painel->IsActive())
        return;
    if (engine::Input::IsPointerHeld() || engine::Input::PointerDownThisFrame() || engine::Input::AnyKey() ||
        engine::Input::AnyKeyDown())
    {
        // A touch restarts the count, so the text returns only after more than half a second
        // without one.
        counting = 0;
        return;
    }
    counting += engine::Time::DeltaTime();
    if (counting > 0.5f)
    {
        counting = 0;
        painel->ShowAgain();
    }
}

bool TutorialManager::HasNext() const
{
    // With three steps, index 1 gives 2 < 3 and goes on; index 2 gives 3 < 3 and finishes.
    return index + 1 < static_cast<int>(steps.size());
}

void TutorialManager::Next()
{
    // During the opening wait index is already 0, so the step's isActive test is what turns calls
    // away then.
    if (emTransicao || finalizado || index < 0 || index >= static_cast<int>(steps.size()) ||
        !steps[static_cast<std::size_t>(index)]->isActive)
        return;
    emTransicao = true;
    if (HasNext())
        StartRoutine(TransitionToNextStep());
    else
        StartRoutine(FinalizaTutorial());
}

void TutorialManager::EnableTutorial(bool value)
{
    for (const auto& handle : bloqueios)
    {
        engine::GameObject* bloqueio = handle.Get();
        if (!bloqueio)
            continue;
        // Being active and being drawn are separate: value switches the overlay itself, while
        // showBloqueios only decides whether its sprite or image can be seen.
        bloqueio->SetActive(value);
        if (auto* sprite = bloqueio->GetComponent<engine::SpriteRenderer>())
            sprite->SetEnabled(showBloqueios);
        if (auto* imagem = bloqueio->GetComponent<engine::Image>())
            imagem->color.a = showBloqueios ? 0.5f : 0.0f;
    }
    // The arrows are hidden whichever value is passed.
    for (const auto& seta : setas)
        if (engine::GameObject* s = seta.Get())
            s->SetActive(false);
}

void TutorialManager::Setup()
{
    counting = 0;
    TutorialStep& step = *steps[static_cast<std::size_t>(index)];
    if (step.HasTexto())
        isUsandoPainel = true;
    step.Abrir();
}

engine::Routine TutorialManager::Iniciar()
{
    co_await engine::WaitSeconds{1};
    // At least one step is required, as Setup indexes the list without a check.
    if (steps.empty())
        throw engine::Error("Tutorial não possui passos configurados");
    index = 0;
    Setup();
}

engine::Routine TutorialManager::TransitionToNextStep()
{
    TutorialStep& step = *steps[static_cast<std::size_t>(index)];
    step.Fechar();
    // Turned off before the pause, so Update does not bring the closed step's text back during it.
    isUsandoPainel = false;
    co_await engine::WaitSeconds{static_cast<float>(step.delayAntesDoProximo)};
    // The index moves before emTransicao is cleared, so the next accepted call applies to the new
    // step.
    index += 1;
    emTransicao = false;
    Setup();
}

engine::Routine TutorialManager::FinalizaTutorial()
{
    TutorialStep& step = *steps[static_cast<std::size_t>(index)];
    step.Fechar();
    isUsandoPainel = false;
    co_await engine::WaitSeconds{static_cast<float>(step.delayAntesDoProximo)};
    // emTransicao also stays set from here on, so later care actions change nothing.
    finalizado = true;
    DataBase::SetTutorialCompleted();
    if (auto painel = Hub::PainelMensagem())
    {
        // Must come before Show, which reads the delay as it starts: this message ignores touches
        // for 2 seconds.
        painel->SetDelayToAllowHide(2);
        // The formal line for the parent, then the same news in the pet's own words for the child.
        painel->Show(mensagemConcluido + "\n" + falaConcluido, PainelMensagem::Posicao::INFERIOR,
                     PainelMensagem::Avatares::ZUNKO);
    }
    if (auto status = Hub::ZunkoStatus())
        status->TutorialCompleted();
    EnableTutorial(false);
    TelaManager::Voltar();
}

} // namespace zunko
