/*
 * Builds the two panels that the minigame screens share, the result pop-up and the instruction
 * panel. Each is a full-screen veil with a card on it, added under the caller's canvas. The result
 * pop-up starts hidden and hands back pointers for the game to fill and show, while the
 * instruction panel is left active with its own component in charge.
 */
#include "game/scenes/CenaMinigame.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/minigames/TutorialMiniGame.h"
#include "game/scenes/CenaElementos.h"
#include "game/screens/BotaoRefresh.h"

#include <memory>

namespace zunko::cena
{
namespace
{

/// A full-screen veil that also keeps touches off the game below.
engine::GameObject& Veu(engine::GameObject& canvas, const std::string& nome, float alpha)
{
    // The Image is there for touches as much as for the tint: it spans the screen and, unlike the
    // decorations, keeps its raycastTarget setting.
    engine::GameObject& raiz = Tela(canvas, nome);
    auto& veu = raiz.AddComponent<engine::Image>();
    veu.color = {0.16f, 0.1f, 0.06f, alpha};
    return raiz;
}

/// A gentle breathing of an element, so the eye finds it.
void Respira(engine::GameObject& objeto, float escala)
{
    // Starts and ends at scale 1, so the 1.2 s loop repeats without a jump. It adds an Animator,
    // so use it on an object that has none.
    auto clip = std::make_shared<engine::AnimationClip>("respira", 1.2f, true);
    clip->Scale("", {{0, {1, 1}, engine::Ease::EASE_IN_OUT},
                     {0.6f, {escala, escala}, engine::Ease::EASE_IN_OUT},
                     {1.2f, {1, 1}}});
    objeto.AddComponent<engine::Animator>().AddState("respira", clip);
}

} // namespace

PopupResultado MontarPopupResultado(engine::GameObject& canvas, const std::string& cenaRecomecar)
{
    engine::GameObject& raiz = Veu(canvas, "PopupResultado", 0.35f);
    // The pop-up's first source plays when it opens, the second during the count.
    raiz.AddComponent<engine::AudioSource>().clip = Som("vitoria.ogg");
    // The order of these two sources matters, because they are told apart only by position.
    raiz.AddComponent<engine::AudioSource>().clip = Som("moedas.ogg");

    engine::GameObject& cartao =
        Imagem(raiz, "Cartao", "art/ui/popup_fundo.svg", centro, {0, 10}, {720, 480}).GetGameObject();
    Texto(cartao, "Titulo", "Muito bem!", 52, centro, {0, 185}, {600, 80}, cena::branco).bold = true;

    // This game's coins: a big coin with the number under it.
    Imagem(cartao, "Moeda", "art/ui/moeda.svg", centro, {-190, 40}, {130, 130}).raycastTarget = false;
    // The "0" is a starting text; the game writes the real number through the returned pointer.
    auto& atual = Texto(cartao, "MoedasAtual", "0", 64, centro, {-190, -70}, {220, 80});
    atual.bold = true;
    // Over into the wallet.
    Imagem(cartao, "Seta", "art/ui/seta_direita.svg", centro, {-30, 20}, {96, 96}).raycastTarget = false;
    engine::GameObject& total =
        Imagem(cartao, "Total", "art/ui/placar_moedas.svg", centro, {170, 20}, {260, 84}).GetGameObject();
    Imagem(total, "Moeda", "art/ui/moeda.svg", {0, 0.5f}, {14, 0}, {56, 56}).raycastTarget = false;
    auto& salvo = Texto(total, "MoedasSalvo", "0", 44, {0, 0.5f}, {90, 2}, {156, 52});
    salvo.bold = true;

    engine::GameObject& recomecar =
        Imagem(cartao, "BotaoRecomecar", "art/ui/botao_recomecar.svg", centro, {0, -150}, {120, 120})
            .GetGameObject();
    PreparaClickBounce(recomecar);
    recomecar.AddComponent<BotaoRefresh>().scene = cenaRecomecar;

    // Hidden only after everything is built; the caller shows it through `popup`.
    raiz.SetActive(false);
    return {&raiz, &atual, &salvo};
}

TutorialMiniGame& MontarTutorialMinigame(engine::GameObject& canvas, Minigame minigame,
                                         const std::string& titulo, const std::string& frase,
                                         const std::function<void(engine::GameObject& area)>& figura)
{
    engine::GameObject& raiz = Veu(canvas, "TutorialMinigame", 0.45f);
    engine::GameObject& cartao =
        Imagem(raiz, "Cartao", "art/ui/popup_fundo.svg", centro, {0, 0}, {760, 506}).GetGameObject();
    Texto(cartao, "Titulo", titulo, 48, centro, {0, 195}, {620, 80}, cena::branco).bold = true;

    // `figura` runs right here, once, before this function returns, so it may safely capture the
    // caller's locals by reference.
    engine::GameObject& area = Elemento(cartao, "Figura", centro, {0, 30}, {640, 220});
    figura(area);

    auto& texto = Texto(cartao, "Frase", frase, 32, centro, {0, -118}, {660, 84});
    texto.bold = true;

    // The check box with its words; only the box takes the touch.
    engine::GameObject& caixa = Elemento(cartao, "CheckNaoExibir", centro, {-300, -196}, {60, 60});
    caixa.AddComponent<engine::Image>("art/ui/check_vazio.svg").preserveAspect = true;
    auto& toggle = caixa.AddComponent<engine::Toggle>();
    // The box ends at x = -270 and the label's area starts at -255, so left alignment keeps the
    // words next to the box.
    auto& rotulo =
        Texto(cartao, "TextoNaoExibir", "Não mostrar de novo", 26, centro, {-105, -196}, {300, 50});
    rotulo.horizontalAlign = engine::Text::HorizontalAlign::LEFT;

    // A play sign: touching anywhere starts, the sign says so to a child who cannot read yet.
    engine::GameObject& jogar =
        Imagem(cartao, "Jogar", "art/ui/botao_jogar.svg", centro, {300, -180}, {120, 120}).GetGameObject();
    // The sign is only a picture: a touch on it passes to what lies beneath, like a touch
    // elsewhere on the panel.
    jogar.GetComponent<engine::Image>()->raycastTarget = false;
    Respira(jogar, 1.12f);

    // The fields are set after AddComponent returns, so the component's constructor cannot count
    // on them. The toggle lives under the same root, so both go away together.
    auto& tutorial = raiz.AddComponent<TutorialMiniGame>();
    tutorial.minigame = minigame;
    tutorial.checkNaoExibir = &toggle;
    return tutorial;
}

} // namespace zunko::cena
