/*
 * Builds the message overlay: one canvas with a speech panel at the top edge and a mirrored one at
 * the bottom. Both come from the same builder, where a sign flips the offsets and the slide
 * direction. Each panel gets its own animator, driven by a pair of triggers taken from
 * PainelMensagem, and that component receives the text and avatar pointers it needs to fill the
 * panels.
 */
#include "game/scenes/PainelMensagemCena.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guidance/PainelMensagem.h"
#include "game/scenes/CenaElementos.h"

#include <memory>
#include <string>

namespace zunko
{
namespace
{

/// How far a panel sits off its edge while hidden, in reference pixels.
constexpr float foraDaTela = 320;

// Pointers to parts of a built panel, handed on to PainelMensagem; the struct does not own them.
struct Painel
{
    engine::Text* texto = nullptr;
    engine::Image* avatar = nullptr;
};

/// One speech panel. `sinal` is +1 for the top one (hides upwards) and -1 for the bottom one.
Painel MontarPainel(engine::GameObject& canvas, const std::string& nome, bool superior,
                    const std::string& gatilhoEntra, const std::string& gatilhoSai)
{
    const float sinal = superior ? 1.0f : -1.0f;
    engine::GameObject& painel =
        cena::Elemento(canvas, nome, superior ? engine::Vector2{0.5f, 1} : engine::Vector2{0.5f, 0},
                       {0, -sinal * 16}, {1100, 220});
    // Starts the panel at its hidden height, the same value the "escondido" clip holds, so it is
    // not in view before a trigger opens it.
    painel.GetTransform().SetLocalPosition({0, sinal * foraDaTela});

    auto& fundo =
        cena::Imagem(painel, "Fundo", "art/ui_pet/painel_mensagem.svg", cena::centro, {0, 0}, {1100, 220});
    // The background and the avatar take no raycasts, so these images do not catch input meant for
    // what lies beneath.
    fundo.raycastTarget = false;
    // The speaker's round window sits at frame (118, 108) of the 1100 × 220 panel.
    auto& avatar =
        cena::Imagem(painel, "Avatar", "art/ui_pet/mascote_calhambu.svg", cena::centro, {0, 0}, {168, 168});
    // Turns frame coordinates, measured from the top left, into offsets from the panel's centre
    // (550, 110). Y is subtracted the other way round because it grows upwards here: the result is
    // (-432, 2).
    avatar.GetRectTransform()->anchoredPosition = {118 - 550, 110 - 108};
    avatar.raycastTarget = false;
    auto& texto = cena::Texto(painel, "Texto", "", 34, cena::centro, {0, 0}, {810, 160});
    // Centred 95 right of the middle and 810 wide, the text spans -310 to 500. The avatar's right
    // edge is at -432 + 84 = -348, which leaves a gap of 38.
    texto.GetRectTransform()->anchoredPosition = {645 - 550, 0};
    texto.horizontalAlign = engine::Text::HorizontalAlign::LEFT;
    texto.bold = true;

    const float escondido = sinal * foraDaTela;
    auto parado = std::make_shared<engine::AnimationClip>("escondido", 0.1f);
    parado->Float("", engine::AnimatedProperty::POSITION_Y, {{0, escondido}});
    auto entra = std::make_shared<engine::AnimationClip>("entra", 0.45f);
    // Overshoots, then settles: the top panel goes from 320 to -8 at 0.38 s and to 0 at 0.45 s,
    // the bottom one from -320 to 8 to 0.
    entra->Float(
        "", engine::AnimatedProperty::POSITION_Y,
        {{0, escondido, engine::Ease::EASE_OUT}, {0.38f, -sinal * 8, engine::Ease::EASE_IN_OUT}, {0.45f, 0}});
    auto sai = std::make_shared<engine::AnimationClip>("sai", 0.3f);
    // Starts at the open height 0 and ends at the hidden one, so it joins up with the last key of
    // "entra".
    sai->Float("", engine::AnimatedProperty::POSITION_Y, {{0, 0, engine::Ease::EASE_IN}, {0.3f, escondido}});

    auto& animator = painel.AddComponent<engine::Animator>();
    animator.AddState("escondido", parado);
    animator.AddState("aberto", entra);
    animator.AddState("fechado", sai);
    // Any-state transitions let a trigger act whichever state is current. None leads back to
    // "escondido"; a closed panel rests in "fechado", whose last key is the same height.
    animator.AddAnyStateTransition(gatilhoEntra, "aberto");
    animator.AddAnyStateTransition(gatilhoSai, "fechado");
    return {&texto, &avatar};
}

} // namespace

void MontarPainelMensagem(engine::Scene& scene)
{
    engine::GameObject& objeto = scene.CreateObject("PainelMensagem");
    objeto.AddComponent<engine::Canvas>().sortOrder = 40;
    auto& painel = objeto.AddComponent<PainelMensagem>();

    // The pairs mirror each other: the top panel enters by descending and leaves by rising, the
    // bottom one the reverse. Swapping a pair would play the wrong slide.
    const Painel superior = MontarPainel(objeto, "PainelSuperior", true,
                                         PainelMensagem::triggers.at(PainelMensagem::Trigger::SUPERIOR_DESCE),
                                         PainelMensagem::triggers.at(PainelMensagem::Trigger::SUPERIOR_SOBE));
    const Painel inferior = MontarPainel(
        objeto, "PainelInferior", false, PainelMensagem::triggers.at(PainelMensagem::Trigger::INFERIOR_SOBE),
        PainelMensagem::triggers.at(PainelMensagem::Trigger::INFERIOR_DESCE));
    painel.textSuperior = superior.texto;
    painel.textInferior = inferior.texto;
    painel.avatarSuperior = superior.avatar;
    painel.avatarInferior = inferior.avatar;
    painel.avatarCalhambu = "art/ui_pet/mascote_calhambu.svg";
    painel.avatarZunko = "art/zunko/zunko_retrato.svg";
    painel.somEntrada = cena::Som("mensagem.ogg");
    objeto.AddComponent<engine::AudioSource>();
}

} // namespace zunko
