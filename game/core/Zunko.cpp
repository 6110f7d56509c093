/*
 * Turns the needs into a mood and plays the pet's reactions, its meals, its wash and its sleep.
 * Need checks lead to SetHumor, which picks the head; actions go through SetAcao, which drives
 * body, eyes and mouth by triggers. Each animator's last trigger is remembered so that a repeat is
 * not fired again. Timed effects are routines whose endings sit in separate Fim methods, because
 * hiding the object stops the routines and the ending must then be run by hand. Other objects are
 * reached through Hub slots and published events, and most of them may be absent.
 */
#include "game/core/Zunko.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/AmbienteItens.h"
#include "game/core/CasinhaDormindo.h"
#include "game/core/EventosZunko.h"
#include "game/core/ZunkoAudios.h"
#include "game/core/ZunkoClickOrDrag.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/InventarioController.h"

namespace zunko
{

// Looked up with at(), which throws for a missing key, so a new value of Corpo, Olho or Boca needs
// its entry here.
const std::map<Corpo, std::string> Zunko::triggersCorpo{
    {Corpo::NEUTRO, "gatilho_neutro"},
    {Corpo::ABAIXAR, "gatilho_abaixar"},
    {Corpo::PULO, "gatilho_pulo"},
    {Corpo::CABECADA, "gatilho_cabecada"},
};
const std::map<Olho, std::string> Zunko::triggersOlho{
    {Olho::ABERTO, "gatilho_olho_aberto"},
    {Olho::FECHADO, "gatilho_olho_fechado"},
};
const std::map<Boca, std::string> Zunko::triggersBoca{
    {Boca::NEUTRO, "gatilho_boca_neutro"},   {Boca::LINGUA, "gatilho_boca_lingua"},
    {Boca::COMENDO, "gatilho_boca_comendo"}, {Boca::LATINDO, "gatilho_boca_latindo"},
    {Boca::BEBENDO, "gatilho_boca_bebendo"},
};

namespace
{
/// The environment shown: the environment manager's, else the saved one (every change is saved at once).
Ambiente AmbienteAtual()
{
    PerguntaAmbiente pergunta;
    Eventos::Publica(pergunta);
    return pergunta.atual ? *pergunta.atual : DataBase::GetAmbiente();
}

void AvancaTutorial()
{
    Eventos::Publica(AcaoDeCuidado{});
}

bool SendoDestruido(const engine::Component& componente)
{
    if (componente.IsDestroyMarked())
        return true;
    // An ancestor marked for destruction takes this object with it, so the component's own mark is
    // not enough.
    for (const engine::GameObject* o = &componente.GetGameObject(); o; o = o->Parent())
        if (o->IsDestroyMarked())
            return true;
    return false;
}
} // namespace

void Zunko::Awake()
{
    // Only remembered, not fired: the animators are taken to start in these states, so asking for
    // idle first thing does nothing.
    currentCorpoTrigger = triggersCorpo.at(Corpo::NEUTRO);
    currentOlhoTrigger = triggersOlho.at(Olho::ABERTO);
    currentBocaTrigger = triggersBoca.at(Boca::NEUTRO);
    currentCabeca = Cabeca::FELIZ;
    // The picture names are copied here; changing the three fields after Awake has no effect on
    // SetCabeca.
    cabecas = {
        {Cabeca::FELIZ, cabecaFeliz}, {Cabeca::TRISTE, cabecaTriste}, {Cabeca::NEGACAO, cabecaNegacao}};
    if (auto* head = cabecaRenderer.Get(); head && !cabecaFeliz.empty())
        head->SetSprite(cabecaFeliz);
    Hub::SetZunko(this);
    // The saved flag is written directly rather than through SetDormindo, which would publish a
    // tutorial step and save again.
    dormindo = DataBase::GetZunkoDormindo();
    Enable(!dormindo);
}

void Zunko::Start()
{
    audios = GetGameObject().GetComponent<ZunkoAudios>();
    SetCorColeira();
}

void Zunko::OnEnable()
{
    TerminaRotinasParadas();
}

void Zunko::OnDisable()
{
    // Leaving the screen needs no ending (and pays nothing).
    if (!SendoDestruido(*this))
        TerminaRotinasParadas();
}

// Runs the endings that stopped routines never reached. Each step is guarded by the state its
// ending clears, so the second call, at the showing, finds nothing left to do and a wash is not
// paid twice.
void Zunko::TerminaRotinasParadas()
{
    // ResetCabeca is gone, and with it the head it was to restore, so the head is taken from the
    // mood.
    if (currentCabeca == Cabeca::NEGACAO)
        SetCabeca(currentHumor == Humor::TRISTE ? Cabeca::TRISTE : Cabeca::FELIZ);
    if (currentAcao == Acao::COMENDO)
        FimComer();
    else if (currentAcao == Acao::NEUTRO)
        SetBoca(Boca::NEUTRO); // the happy tongue; a stroke's ends with the stroke
    if (limpando)
        FimLimpar();
    if (!enxaguado)
        FimEnxaguar();
}

// --- Mood
// ---------------------------------------------------------------------------------------------------

bool Zunko::IsSonolento() const
{
    return ZunkoStatus::GetEnergia() <= 20;
}
bool Zunko::IsDoente() const
{
    return ZunkoStatus::GetSaude() <= 20;
}
bool Zunko::IsFaminto() const
{
    return ZunkoStatus::GetAlimentacao() <= 20;
}
bool Zunko::IsTristeComplementar() const
{
    return IsDoente() || IsFaminto();
}
// Illness or hunger overrides happiness: happiness 80 with food at 15 is still sad. With neither,
// up to 20 is sad, between 20 and 60 neutral, and 60 or more happy, so exactly one of the three
// moods holds.
bool Zunko::IsTriste() const
{
    return ZunkoStatus::GetFelicidade() <= 20 || IsTristeComplementar();
}
bool Zunko::IsNeutro() const
{
    const float felicidade = ZunkoStatus::GetFelicidade();
    return felicidade > 20 && felicidade < 60 && !IsTristeComplementar();
}
bool Zunko::IsFeliz() const
{
    return ZunkoStatus::GetFelicidade() >= 60 && !IsTristeComplementar();
}

void Zunko::CheckHumor()
{
    Humor novo = currentHumor;
    if (IsTriste())
        novo = Humor::TRISTE;
    else if (IsNeutro())
        novo = Humor::NEUTRO;
    else if (IsFeliz())
        novo = Humor::FELIZ;
    SetHumor(novo, false);
}

void Zunko::CheckEnergia()
{
    Mostrar(olhoCansado, IsSonolento());
    CheckHumor();
}

void Zunko::CheckSaude()
{
    Mostrar(termometro, IsDoente());
    if (auto casinha = Hub::CasinhaDormindo())
        casinha->CheckDoente();
    CheckHumor();
}

void Zunko::SetupInicial()
{
    Mostrar(termometro, IsDoente());
    Mostrar(olhoCansado, IsSonolento());
    if (auto casinha = Hub::CasinhaDormindo())
        casinha->CheckDoente();
    CheckHumor();
}

void Zunko::SetHumor(Humor newHumor, bool forceApply)
{
    if (newHumor == currentHumor && !forceApply)
        return;
    // Neutral has no picture of its own and shares the happy head.
    SetCabeca(newHumor == Humor::TRISTE ? Cabeca::TRISTE : Cabeca::FELIZ);
    currentHumor = newHumor;
    if (auto casinha = Hub::CasinhaDormindo())
        casinha->CheckHumor();
}

// --- Animation
// ----------------------------------------------------------------------------------------------

void Zunko::SetTrigger(engine::Animator* animator, const std::string& trigger, std::string& lembrado,
                       const std::string& lembrar)
{
    if (animator)
        animator->SetTrigger(trigger);
    // Remembered even without an animator, so the state logic runs the same when one is not set.
    lembrado = lembrar;
}

void Zunko::SetCorpo(Corpo value)
{
    const std::string& trigger = triggersCorpo.at(value);
    if (trigger == currentCorpoTrigger)
        return;
    // One-shots return to idle by themselves, so idle is what is remembered.
    const bool umaVez = value == Corpo::PULO || value == Corpo::CABECADA;
    // After a jump the memory holds idle, so a second jump fires again, while a request for idle
    // is skipped and does not cut the jump short.
    SetTrigger(animatorCorpo.Get(), trigger, currentCorpoTrigger,
               umaVez ? triggersCorpo.at(Corpo::NEUTRO) : trigger);
}

void Zunko::SetOlho(Olho value)
{
    const std::string& trigger = triggersOlho.at(value);
    if (trigger == currentOlhoTrigger)
        return;
    SetTrigger(animatorOlho.Get(), trigger, currentOlhoTrigger, trigger);
}

void Zunko::SetBoca(Boca value)
{
    const std::string& trigger = triggersBoca.at(value);
    if (trigger == currentBocaTrigger)
        return;
    SetTrigger(animatorBoca.Get(), trigger, currentBocaTrigger,
               value == Boca::LATINDO ? triggersBoca.at(Boca::NEUTRO) : trigger);
}

void Zunko::SetCabeca(Cabeca newCabeca)
{
    if (newCabeca == currentCabeca)
        return;
    if (auto* head = cabecaRenderer.Get())
    {
        const std::string& picture = cabecas[newCabeca];
        // A head without a picture keeps the sprite already shown, but still becomes the current
        // head.
        if (!picture.empty())
            head->SetSprite(picture);
    }
    // Must come before the assignment below: currentCabeca still holds the head to go back to.
    // Afterwards it would be NEGACAO and the reset would change nothing.
    if (newCabeca == Cabeca::NEGACAO)
        StartRoutine(ResetCabeca(currentCabeca));
    currentCabeca = newCabeca;
}

engine::Routine Zunko::ResetCabeca(Cabeca anterior)
{
    co_await engine::WaitSeconds{2};
    SetCabeca(anterior);
}

// Leaving an action for NEUTRO stands the pet up, which also opens the eyes and resets the mouth.
// Going from CARINHO to COMENDO keeps it crouched, so just the mouth and the hearts change.
void Zunko::SetAcao(Acao newAcao)
{
    if (newAcao == currentAcao)
        return;
    switch (newAcao)
    {
    case Acao::CARINHO:
        SetZunkoAbaixado(true, false);
        SetBoca(Boca::LINGUA);
        SetCarinho(true);
        break;
    case Acao::COMENDO:
        SetZunkoAbaixado(true, false);
        SetBoca(bebendo ? Boca::BEBENDO : Boca::COMENDO);
        SetCarinho(false);
        break;
    case Acao::NEUTRO:
        SetCarinho(false);
        SetZunkoAbaixado(false, false);
        break;
    }
    currentAcao = newAcao;
}

// forceApply only gets past the abaixado check; the setters below still skip a trigger they
// remember as the last one.
void Zunko::SetZunkoAbaixado(bool abaixar, bool forceApply)
{
    if (abaixar)
    {
        if (abaixado && !forceApply)
            return;
        SetCorpo(Corpo::ABAIXAR);
        SetOlho(Olho::FECHADO);
        abaixado = true;
        return;
    }
    if (!abaixado && !forceApply)
        return;
    SetCorpo(Corpo::NEUTRO);
    SetOlho(Olho::ABERTO);
    SetBoca(Boca::NEUTRO);
    abaixado = false;
}

void Zunko::SetCarinho(bool value)
{
    if (value == carinho)
        return;
    Mostrar(coracoes, value);
    carinho = value;
    // Only the start of a stroke moans and counts as care for the tutorial; its end just hides the
    // hearts.
    if (value)
    {
        if (audios)
            audios->PlayGemidoFeliz();
        AvancaTutorial();
    }
}

// Fires the trigger directly and remembers idle before SetAcao, whose standing up then asks for
// idle, finds it remembered and leaves the jump playing. Cabecada relies on the same order, and
// Latir does so for the mouth.
void Zunko::Pular()
{
    SetTrigger(animatorCorpo.Get(), triggersCorpo.at(Corpo::PULO), currentCorpoTrigger,
               triggersCorpo.at(Corpo::NEUTRO));
    SetAcao(Acao::NEUTRO);
}

void Zunko::Cabecada()
{
    SetTrigger(animatorCorpo.Get(), triggersCorpo.at(Corpo::CABECADA), currentCorpoTrigger,
               triggersCorpo.at(Corpo::NEUTRO));
    SetAcao(Acao::NEUTRO);
}

void Zunko::Latir()
{
    if (audios)
        audios->PlayLatido();
    SetTrigger(animatorBoca.Get(), triggersBoca.at(Boca::LATINDO), currentBocaTrigger,
               triggersBoca.at(Boca::NEUTRO));
    SetAcao(Acao::NEUTRO);
}

void Zunko::Negar()
{
    if (audios)
        audios->PlayLatidoBravo();
    SetTrigger(animatorBoca.Get(), triggersBoca.at(Boca::LATINDO), currentBocaTrigger,
               triggersBoca.at(Boca::NEUTRO));
    SetCabeca(Cabeca::NEGACAO);
    // An odd draw just ends the current action; an even one adds a headbutt, which ends it too.
    if (engine::Random::Range(0, 9) % 2 == 1)
        SetAcao(Acao::NEUTRO);
    else
        Cabecada();
}

void Zunko::LinguaFeliz()
{
    if (ZunkoClickOrDrag::IsLocked())
        return;
    SetBoca(Boca::LINGUA);
    StartRoutine(LinguaNormal());
    if (audios)
        audios->PlayRespiracao();
}

engine::Routine Zunko::LinguaNormal()
{
    co_await engine::WaitSeconds{2};
    // While dragging, the tongue belongs to the stroke and is left out.
    if (!ZunkoClickOrDrag::IsDrag())
        SetBoca(Boca::NEUTRO);
}

void Zunko::PiscaOlho()
{
    // With open eyes both triggers fire in a row; with closed eyes the first is skipped and they
    // simply open.
    SetOlho(Olho::FECHADO);
    SetOlho(Olho::ABERTO);
}

void Zunko::GemidoNeutro()
{
    if (audios)
        audios->PlayGemidoNeutro();
}

void Zunko::GemidoTriste()
{
    if (!audios || audios->IsPlaying() || ZunkoClickOrDrag::IsLocked())
        return;
    audios->PlayGemidoTriste();
}

void Zunko::Comer()
{
    StartRoutine(ComerDelay(1));
}

engine::Routine Zunko::ComerDelay(float delay)
{
    if (audios)
        audios->PlayComendo();
    SetAcao(Acao::COMENDO);
    co_await engine::WaitSeconds{delay};
    FimComer();
}

engine::Routine Zunko::BeberDelay(float delay)
{
    if (audios)
        audios->PlayBebendo();
    // Set before SetAcao, which reads it to choose between sipping and chewing.
    bebendo = true;
    // SetAcao returns at once when COMENDO is already the action, so the mouth has to be changed
    // here.
    if (currentAcao == Acao::COMENDO)
        SetBoca(Boca::BEBENDO); // a drink right after a bite
    SetAcao(Acao::COMENDO);
    co_await engine::WaitSeconds{delay};
    FimComer();
}

void Zunko::FimComer()
{
    if (audios)
        audios->FinishAudio();
    SetAcao(Acao::NEUTRO);
    bebendo = false;
}

void Zunko::Comemorar()
{
    // LinguaFeliz starts a routine, which a hidden object would not carry through.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    Brilhar(16);
    if (auto* fonte = brilhos ? brilhos->GetGameObject().GetComponent<engine::AudioSource>() : nullptr)
        fonte->Play();
    SetCabeca(Cabeca::FELIZ);
    // The hop goes before the tongue: its return to NEUTRO can reset the mouth and would wipe the
    // tongue out.
    Pular();
    LinguaFeliz();
}

void Zunko::Brilhar(int quantos)
{
    if (auto* emissor = brilhos.Get())
        emissor->Emit(quantos);
}

// --- Flags and care
// -----------------------------------------------------------------------------------------

void Zunko::SetDormindo(bool value, bool fast)
{
    if (value == dormindo)
        return;
    // Waking is allowed anywhere. The check comes before any change, so a refusal leaves the flag,
    // the save and the screen as they were.
    if (value && AmbienteAtual() != Ambiente::QUINTAL)
        throw engine::Error("Não é possível colocar o Zunko para dormir sem estar no Quintal");
    AvancaTutorial();
    // During the tutorial sleep is kept in memory only, and the next Awake reads the older saved
    // value.
    if (DataBase::IsTutorialCompleted())
        DataBase::SetZunkoDormindo(value);
    // The flag first: the swap hides this object, and the objects it shows ask for it.
    dormindo = value;
    MostrarDormindo(value, fast);
}

void Zunko::MostrarDormindo(bool value, bool fast)
{
    ZunkoDormindo evento{value, fast};
    Eventos::Publica(evento);
    // A subscriber that takes over the swap sets this flag in the event, which is why the event is
    // a local variable read back here.
    if (evento.mostrado)
        return;
    // Without an environment manager (the screen on its own) the swap happens here, at once.
    if (auto itens = Hub::AmbienteItens())
        itens->QuintalItemsEnable(!value);
    Enable(!value);
    if (auto casinha = Hub::CasinhaDormindo())
    {
        casinha->Enable(value);
        if (value)
            casinha->SetStyleCasinha();
    }
}

void Zunko::SetSujo(bool value)
{
    if (value == sujo)
        return;
    for (const auto& marca : sujeiras)
        Mostrar(marca, value);
    sujo = value;
    if (auto casinha = Hub::CasinhaDormindo())
        casinha->CheckSujo();
}

// The wash has three states: idle (ensaboado false, enxaguado true), soaped (both true) and
// rinsing (both false). Soap is accepted only when idle, so tapping again during the foam or the
// 3-second rinse does nothing.
void Zunko::Ensaboar()
{
    if (ensaboado || !enxaguado)
        return;
    MostrarEspuma(true);
    ensaboado = true;
    StartRoutine(Limpar(1));
}

engine::Routine Zunko::Limpar(float delay)
{
    // Noted before FimLimpar clears the dirt; washing a pet that was already clean thus earns no
    // bonus and no celebration.
    limpou = sujo;
    limpando = true;
    co_await engine::WaitSeconds{delay};
    FimLimpar();
}

void Zunko::FimLimpar()
{
    limpando = false;
    SetSujo(false);
}

void Zunko::Enxaguar()
{
    if (!ensaboado)
        return;
    // Both flags change before the wait, so a second call during the rinse returns above and
    // starts no second routine.
    ensaboado = false;
    enxaguado = false;
    StartRoutine(Enxaguar(3));
}

engine::Routine Zunko::Enxaguar(float delay)
{
    if (auto* espuma = ensaboandoParticles.Get())
        espuma->gravityModifier = 0.2f; // the foam runs down
    co_await engine::WaitSeconds{delay};
    // Copied first because FimEnxaguar clears limpou when it pays the bonus.
    const bool ficouLimpo = limpou;
    FimEnxaguar();
    if (ficouLimpo)
        Comemorar();
}

void Zunko::FimEnxaguar()
{
    enxaguado = true;
    if (auto* espuma = ensaboandoParticles.Get())
        espuma->gravityModifier = 0;
    MostrarEspuma(false);
    if (auto status = Hub::ZunkoStatus())
    {
        status->ResetCountSujo();
        if (limpou)
        {
            // Cleared before paying, so one wash gives one bonus.
            limpou = false;
            status->EnsaboadoBonus();
        }
    }
}

void Zunko::CheckSaiuSemEnxaguar()
{
    // Drops the soap straight to idle and forgets limpou, so no bonus follows. The dirt is not
    // restored, and a Limpar still waiting goes on to remove it.
    if (ensaboado && AmbienteAtual() != Ambiente::PETSHOP)
    {
        ensaboado = false;
        enxaguado = true;
        MostrarEspuma(false);
        if (auto status = Hub::ZunkoStatus())
            status->ResetCountSujo();
        limpou = false;
    }
    // During a rinse ensaboado is already false and the block above is skipped; its foam is hidden
    // here.
    if (auto* espuma = ensaboandoParticles.Get(); espuma && espuma->GetGameObject().ActiveSelf())
        MostrarEspuma(false);
}

void Zunko::SetCorColeira()
{
    if (auto* renderer = coleira.Get())
        renderer->color = InventarioController::GetColeiraAtual();
}

void Zunko::Enable(bool value)
{
    GetGameObject().SetActive(value);
}

void Zunko::MostrarEspuma(bool value)
{
    auto* espuma = ensaboandoParticles.Get();
    if (!espuma)
        return;
    espuma->GetGameObject().SetActive(value);
    if (value)
        espuma->Play();
    else
    {
        espuma->Stop();
        // Drops the particles still in the air, so old foam does not show at the next soaping.
        espuma->Clear();
    }
}

void Zunko::Mostrar(const engine::Handle<engine::GameObject>& objeto, bool value)
{
    if (engine::GameObject* o = objeto.Get())
        o->SetActive(value);
}

} // namespace zunko
