/*
 * Runs a speech panel through Animator triggers. Show fills in the text and portrait, picks the
 * enter and leave triggers for the position, slides the panel in and starts the touch-proof period
 * if one is pending. Update then waits for a press and slides it out. The animator and triggers
 * are kept afterwards, so ShowAgain can repeat the entrance without a new message.
 */
#include "game/guidance/PainelMensagem.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/EventosZunko.h"

namespace zunko
{

const std::map<PainelMensagem::Trigger, std::string> PainelMensagem::triggers{
    {Trigger::SUPERIOR_SOBE, "gatilho_cima_sobe"},
    {Trigger::SUPERIOR_DESCE, "gatilho_cima_desce"},
    {Trigger::INFERIOR_SOBE, "gatilho_baixo_sobe"},
    {Trigger::INFERIOR_DESCE, "gatilho_baixo_desce"},
};

void PainelMensagem::Awake()
{
    Hub::SetPainelMensagem(this);
    Eventos::Assina<DicaDeCuidado>(*this, [this](DicaDeCuidado& e)
                                   { Show(e.texto, Posicao::INFERIOR, Avatares::CALHAMBU); });
    // Combined with OR, so a true already given by another listener survives.
    Eventos::Assina<PerguntaOrientacao>(*this,
                                        [this](PerguntaOrientacao& e) { e.mensagemAberta |= IsActive(); });
}

// Show may run this early and the engine again later; that is harmless, as both maps are simply
// rebuilt from the fields.
void PainelMensagem::Start()
{
    texts = std::map<Posicao, engine::Handle<engine::Text>>{{Posicao::SUPERIOR, textSuperior},
                                                            {Posicao::INFERIOR, textInferior}};
    sprites =
        std::map<Avatares, std::string>{{Avatares::CALHAMBU, avatarCalhambu}, {Avatares::ZUNKO, avatarZunko}};
}

void PainelMensagem::Show(const std::string& mensagem, Posicao posicao, Avatares avatar)
{
    if (isActive)
        return;
    // Checked before isActive is set, so a bad position does not leave the panel marked as busy.
    if (posicao != Posicao::SUPERIOR && posicao != Posicao::INFERIOR)
        throw engine::Error("Posição inválida");
    // A show may come before this panel's first frame.
    if (texts->empty() || !texts.Valor()[Posicao::INFERIOR])
        Start();
    isActive = true;

    engine::Text* texto = texts.Valor()[posicao].Get();
    if (texto)
        texto->text = mensagem;
    const std::string& retrato = sprites.Valor()[avatar];
    for (engine::Image* imagem : {avatarSuperior.Get(), avatarInferior.Get()})
        if (imagem)
            imagem->sprite = retrato;

    // The animator sits on the text's parent. Clearing it first keeps the other position's
    // animator from being triggered when this one has none.
    animator.Reset();
    if (texto)
        if (engine::GameObject* pai = texto->GetGameObject().Parent())
            animator = pai->GetComponent<engine::Animator>();

    // The bottom panel rises to enter and drops to leave; the top one does the opposite.
    if (posicao == Posicao::INFERIOR)
    {
        entra = triggers.at(Trigger::INFERIOR_SOBE);
        sai = triggers.at(Trigger::INFERIOR_DESCE);
    }
    else
    {
        entra = triggers.at(Trigger::SUPERIOR_DESCE);
        sai = triggers.at(Trigger::SUPERIOR_SOBE);
    }
    Entrar();
    ComecaDelay();
}

void PainelMensagem::ComecaDelay()
{
    if (delayToAllowHide <= 0)
        return;
    // While this is set Update ignores presses; HideWithDelay clears it.
    manualHide = true;
    StartRoutine(HideWithDelay());
}

void PainelMensagem::Entrar()
{
    if (auto* a = animator.Get())
        a->SetTrigger(entra);
    if (somEntrada)
        if (auto* fonte = GetGameObject().GetComponent<engine::AudioSource>())
            fonte->PlayOneShot(somEntrada);
}

void PainelMensagem::Update()
{
    if (manualHide || !isActive)
        return;
    // A press counts even when its release came in the same frame (a touchpad tap, a touch screen).
    if (engine::Input::IsPointerHeld() || engine::Input::PointerDownThisFrame() || engine::Input::AnyKey() ||
        engine::Input::AnyKeyDown())
    {
        if (auto* a = animator.Get())
            a->SetTrigger(sai);
        // Cleared as the slide out begins, not when it ends, so a new Show is accepted from here
        // on.
        isActive = false;
    }
}

void PainelMensagem::SetDelayToAllowHide(int value)
{
    // The touch-proof period begins with the show: set while a message is up, it would make that message
    // untouchable with nothing left to end it (the next show is dropped).
    delayToAllowHide = value > 0 ? value : 0;
}

engine::Routine PainelMensagem::HideWithDelay()
{
    co_await engine::WaitSeconds{static_cast<float>(delayToAllowHide)};
    // The period is used up by one show; later shows can be dismissed at once unless it is set
    // again.
    delayToAllowHide = 0;
    manualHide = false;
}

void PainelMensagem::ShowAgain()
{
    // Before the first Show there is no animator or enter trigger to repeat.
    if (isActive || !animator || entra.empty())
        return;
    isActive = true;
    Entrar();
    ComecaDelay();
}

} // namespace zunko
