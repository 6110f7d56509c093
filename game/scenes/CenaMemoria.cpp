/*
 * Builds the memory game's screen into a scene. One set of animation clips is made first and
 * shared by nine holes, each with its own sprites, Animator, collider and ItemCenario. The puppy,
 * the coin counter, the hearts and the result pop-up follow, and their objects are then wired into
 * the Memoria component. The tutorial panel comes last, because the game has to exist by the time
 * it closes. Clips reach sprites by child path, so the names used in the clips and in the built
 * objects must stay equal.
 */
#include "game/scenes/CenaMemoria.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/base/TelaComposer.h"
#include "game/data/PlacarMoedas.h"
#include "game/minigames/ItemCenario.h"
#include "game/minigames/Memoria.h"
#include "game/minigames/MinigameManager.h"
#include "game/scenes/CenaElementos.h"
#include "game/scenes/CenaHud.h"
#include "game/scenes/CenaMinigame.h"

#include <array>
#include <memory>
#include <string>

namespace zunko
{
namespace
{

using engine::AnimationClip;
using engine::Ease;
using engine::Vector2;

/// With nine holes: turns of 1 to 5 bones (L = 9 × 70 / 100 = 6). A clean game lasts about a minute, one
/// with a slip or two about a minute and a half.
constexpr int porcentagemDeJogadas = 70;

/// The pet walks 10 units in: from off the left edge to the grass left of the dig patch.
constexpr Vector2 inicioPersonagem{-13.3f, -0.95f};
// Side of the square that all the puppy's layers share. After the 10-unit walk the centre is at x
// = -3.3, so the picture ends at -2.0, left of the first column of holes, which begins at -0.31 -
// 0.675 = -0.985.
constexpr float tamanhoPersonagem = 2.6f;

// Width of the hole, its mound and its touch area. Columns are 1.55 apart, so 0.2 stays free
// between neighbours; a value above 1.55 would make touch areas overlap.
constexpr float larguraBuraco = 1.35f;

using cena::Filho;
using cena::Sprite;

// --- A hole
// -------------------------------------------------------------------------------------------------

constexpr Vector2 ossoBaixo{0, 0.12f};
// Top of the bone's hop in "abre"; it starts from ossoBaixo and comes back to it.
constexpr Vector2 ossoAlto{0, 0.62f};
constexpr Vector2 zero{0, 0};
constexpr Vector2 um{1, 1};

// The first three are still poses, the others one-shot moves that each end in one of those poses.
// The nine Animators share these same clip objects, so a change to one shows in every hole.
struct ClipsBuraco
{
    std::shared_ptr<const AnimationClip> coberto, aberto, vazio, abre, fecha, lugarCerto, certo, erro;
};

/// Dirt clods thrown out to both sides.
void Torroes(AnimationClip& clip, float inicio)
{
    // Highest point of each clod. The count has to match the Torrao children made in MontarBuraco,
    // which are numbered from 1.
    const std::array<Vector2, 3> destino{Vector2{-0.75f, 0.35f}, Vector2{0.8f, 0.45f}, Vector2{0.1f, 0.8f}};
    // Nothing here switches "Terra" off again; the clods vanish only because their alpha ends at
    // 0.
    clip.Active("Terra", {{0, true}});
    for (std::size_t i = 0; i < destino.size(); ++i)
    {
        const std::string caminho = "Terra/Torrao" + std::to_string(i + 1);
        const Vector2 d = destino[i];
        // Each clod flies up and out, then falls half a unit while drifting 30% further. With
        // inicio 0.02 the first peaks at (-0.75, 0.35) at 0.32 s and ends at (-0.975, -0.15) at
        // 0.57 s. The clip must therefore last at least inicio + 0.55.
        clip.Position(caminho, {{inicio, {0, 0.1f}, Ease::EASE_OUT},
                                {inicio + 0.3f, {d.x, d.y}, Ease::EASE_IN},
                                {inicio + 0.55f, {d.x * 1.3f, d.y - 0.5f}}});
        clip.Alpha(caminho, {{inicio, 1}, {inicio + 0.4f, 1}, {inicio + 0.55f, 0}});
    }
}

// The moving clips finish on the scales held by the pose they return to in MontarBuraco. Change an
// end key or a pose alone and the hole jumps when the move ends.
ClipsBuraco MontarClipsBuraco()
{
    ClipsBuraco c;
    auto coberto = std::make_shared<AnimationClip>("coberto", 0.1f);
    // The bone's position is left out, since at scale zero it cannot be seen.
    coberto->Scale("Monte", {{0, um}}).Scale("Osso", {{0, zero}});
    c.coberto = coberto;

    auto aberto = std::make_shared<AnimationClip>("aberto", 0.1f);
    aberto->Scale("Monte", {{0, zero}}).Scale("Osso", {{0, um}}).Position("Osso", {{0, ossoBaixo}});
    c.aberto = aberto;

    auto vazio = std::make_shared<AnimationClip>("vazio", 0.1f);
    vazio->Scale("Monte", {{0, zero}}).Scale("Osso", {{0, zero}});
    c.vazio = vazio;

    // The mound sinks away and the bone pops up.
    auto abre = std::make_shared<AnimationClip>("abre", 0.45f);
    // The mound flattens to no height while spreading a little. The bone waits 0.12 s, overshoots
    // to 1.15 and settles at exactly 1 on ossoBaixo, the pose of "aberto".
    abre->Scale("Monte", {{0, um, Ease::EASE_IN}, {0.2f, {1.1f, 0}}})
        .Scale("Osso", {{0, zero}, {0.12f, zero, Ease::EASE_OUT}, {0.32f, {1.15f, 1.15f}}, {0.45f, um}})
        .Position("Osso",
                  {{0, ossoBaixo}, {0.12f, ossoBaixo, Ease::EASE_OUT}, {0.3f, ossoAlto}, {0.45f, ossoBaixo}});
    c.abre = abre;

    // The bone sinks and the dirt heaps back over the hole.
    auto fecha = std::make_shared<AnimationClip>("fecha", 0.4f);
    // The mound starts from the flat 1.1-wide shape that "abre" leaves, not from zero width. It
    // begins to rise at 0.12 s, just before the bone is gone at 0.15 s, so the hole hardly stands
    // empty.
    fecha->Scale("Osso", {{0, um, Ease::EASE_IN}, {0.15f, zero}})
        .Scale("Monte",
               {{0, {1.1f, 0}}, {0.12f, {1.1f, 0}, Ease::EASE_OUT}, {0.3f, {1.05f, 1.1f}}, {0.4f, um}});
    c.fecha = fecha;

    // A bone that was missed: it rises slowly with a sparkle and wiggles, "it was here!".
    auto lugarCerto = std::make_shared<AnimationClip>("lugar_certo", 1.2f);
    // The sparkle goes off on the clip's last key, 1.2 s, so it does not linger in "aberto". If
    // the clip's length changes, that key has to move with it.
    lugarCerto->Scale("Monte", {{0, um, Ease::EASE_IN}, {0.25f, {1.1f, 0}}})
        .Scale("Osso", {{0, zero}, {0.2f, zero, Ease::EASE_OUT}, {0.5f, {1.2f, 1.2f}}, {1.2f, um}})
        .Position("Osso", {{0, ossoBaixo}, {0.2f, ossoBaixo}, {0.5f, {0, 0.4f}}, {1.2f, ossoBaixo}})
        .Rotation("Osso", {{0.5f, 0}, {0.65f, 12}, {0.8f, -12}, {0.95f, 8}, {1.1f, 0}})
        .Active("Brilho", {{0, false}, {0.3f, true}, {1.2f, false}})
        .Scale("Brilho", {{0.3f, {0.4f, 0.4f}}, {0.6f, {1.1f, 1.1f}}, {0.9f, {0.7f, 0.7f}}, {1.2f, {1, 1}}})
        .Rotation("Brilho", {{0.3f, 0}, {1.2f, 90}});
    c.lugarCerto = lugarCerto;

    // Dug right: dirt flies, the bone leaps out with a spin and a sparkle.
    auto certo = std::make_shared<AnimationClip>("certo", 0.9f);
    // The full turn ends at 0.6 s and the angle drops to 0 a hundredth of a second later. 360 and
    // 0 look the same, so the reset is unseen and no later clip has to unwind the turn.
    certo->Scale("Monte", {{0, um}, {0.08f, {1.15f, 0.8f}, Ease::EASE_IN}, {0.22f, {1.2f, 0}}})
        .Scale("Osso", {{0, zero}, {0.15f, zero, Ease::EASE_OUT}, {0.4f, {1.25f, 1.25f}}, {0.9f, um}})
        .Position("Osso", {{0, ossoBaixo},
                           {0.15f, ossoBaixo, Ease::EASE_OUT},
                           {0.45f, {0, 0.85f}, Ease::EASE_IN},
                           {0.75f, ossoBaixo}})
        .Rotation("Osso", {{0.15f, 0}, {0.6f, 360}, {0.61f, 0}})
        .Active("Brilho", {{0, false}, {0.35f, true}, {0.9f, false}})
        .Scale("Brilho", {{0.35f, {0.3f, 0.3f}}, {0.6f, {1.3f, 1.3f}}, {0.9f, {0.5f, 0.5f}}});
    Torroes(*certo, 0.02f);
    c.certo = certo;

    // Dug wrong: dirt flies, the hole is empty and gives a little shake and a coral blush.
    auto erro = std::make_shared<AnimationClip>("erro", 0.8f);
    // The shake starts as the mound is nearly flat and fades from 0.08 to 0.04 before resting at
    // zero. The tint also returns to white, because "vazio" does not key position or colour and
    // would not undo them.
    erro->Scale("Monte", {{0, um}, {0.08f, {1.15f, 0.8f}, Ease::EASE_IN}, {0.22f, {1.2f, 0}}})
        .Scale("Osso", {{0, zero}})
        .Position("Fundo", {{0.2f, zero},
                            {0.3f, {-0.08f, 0}},
                            {0.4f, {0.08f, 0}},
                            {0.5f, {-0.06f, 0}},
                            {0.6f, {0.04f, 0}},
                            {0.7f, zero}})
        .Color("Fundo", {{0.2f, {1, 1, 1, 1}}, {0.35f, {1, 0.62f, 0.58f, 1}}, {0.8f, {1, 1, 1, 1}}});
    Torroes(*erro, 0.02f);
    c.erro = erro;
    return c;
}

// Builds one hole in its covered pose: bone at scale zero, dirt and sparkle inactive. The same
// look is the Animator's default state, so nothing flashes before the first clip runs.
void MontarBuraco(engine::GameObject& container, const ClipsBuraco& clips, int indice, Vector2 posicao,
                  int linha)
{
    // The index counts from 0 and the name from 1: index 5 becomes "Buraco6".
    engine::GameObject& buraco = Filho(container, "Buraco" + std::to_string(indice + 1), posicao);
    // Rows nearer the bottom draw over the ones behind them.
    const int base = linha * 10;
    // Layers use base to base + 5, so a step of 10 keeps rows apart: row 0 takes 0 to 5, row 1
    // takes 10 to 15. Heights follow the picture's proportions, here 1.35 × 110 / 200 = 0.7425.
    Sprite(Filho(buraco, "Fundo"), "memoria/buraco.svg", {larguraBuraco, larguraBuraco * 110 / 200},
           "Objetos", base);
    engine::GameObject& osso = Filho(buraco, "Osso", ossoBaixo);
    Sprite(osso, "memoria/osso.svg", {1.12f, 0.56f}, "Objetos", base + 2);
    osso.GetTransform().SetLocalScale({0, 0});
    Sprite(Filho(buraco, "Monte", {0, 0.12f}), "memoria/monte.svg",
           {larguraBuraco, larguraBuraco * 130 / 200}, "Objetos", base + 3);
    engine::GameObject& terra = Filho(buraco, "Terra");
    // Three clods, the number Torroes animates, drawn over the mound they fly from.
    for (int i = 0; i < 3; ++i)
        Sprite(Filho(terra, "Torrao" + std::to_string(i + 1), {0, 0.1f}), "memoria/torrao.svg", {0.3f, 0.27f},
               "Objetos", base + 4);
    terra.SetActive(false);
    engine::GameObject& brilho = Filho(buraco, "Brilho", {0.48f, 0.5f});
    Sprite(brilho, "memoria/brilho.svg", {0.7f, 0.7f}, "Objetos", base + 5);
    brilho.SetActive(false);

    auto& animator = buraco.AddComponent<engine::Animator>();
    animator.AddState("coberto", clips.coberto);
    animator.AddState("aberto", clips.aberto);
    animator.AddState("vazio", clips.vazio);
    // ReturnsTo names the pose that follows each one-shot. Both the right dig and the revealed
    // bone stay open, a wrong dig stays empty, and only "fecha" covers the hole again.
    animator.AddState("abre", clips.abre).ReturnsTo("aberto");
    animator.AddState("fecha", clips.fecha).ReturnsTo("coberto");
    animator.AddState("lugar_certo", clips.lugarCerto).ReturnsTo("aberto");
    animator.AddState("certo", clips.certo).ReturnsTo("aberto");
    animator.AddState("erro", clips.erro).ReturnsTo("vazio");
    animator.SetDefaultState("coberto");
    // These transitions start from any state, so a trigger works even while another move is
    // running. The names come from ItemCenario's constants, which keeps sender and Animator in
    // step.
    animator.AddAnyStateTransition(std::string(ItemCenario::gatilhoAbre), "abre");
    animator.AddAnyStateTransition(std::string(ItemCenario::gatilhoFecha), "fecha");
    animator.AddAnyStateTransition(std::string(ItemCenario::gatilhoLugarCerto), "lugar_certo");
    animator.AddAnyStateTransition(std::string(ItemCenario::gatilhoCerto), "certo");
    animator.AddAnyStateTransition(std::string(ItemCenario::gatilhoErro), "erro");

    // Covers the mound and some space above it. Rows are 1.12 and 1.1 apart against a height of
    // 1.0, so a touch falls on one hole at most.
    auto& area = buraco.AddComponent<engine::BoxCollider2D>();
    area.size = {larguraBuraco, 1.0f};
    area.offset = {0, 0.1f};
    buraco.AddComponent<engine::AudioSource>().clip = cena::Som("cavar.ogg");
    buraco.AddComponent<ItemCenario>();
}

// --- The puppy
// ----------------------------------------------------------------------------------------------

engine::GameObject& MontarPersonagem(engine::Scene& scene)
{
    engine::GameObject& pet = scene.CreateObject("Personagem");
    pet.GetTransform().SetLocalPosition(inicioPersonagem);
    const Vector2 t{tamanhoPersonagem, tamanhoPersonagem};
    // The shadow hangs on the root and the rest under "Corpo", the part the clips move. It
    // therefore stays on the ground while the body hops.
    Sprite(pet, "zunko/sombra.svg", t, "Zunko", 0);
    engine::GameObject& corpo = Filho(pet, "Corpo");
    Sprite(corpo, "zunko/corpo.svg", t, "Zunko", 1);
    Sprite(Filho(corpo, "Coleira"), "zunko/coleira.svg", t, "Zunko", 3);
    Sprite(Filho(corpo, "Medalha"), "zunko/coleira_medalha.svg", t, "Zunko", 4);
    // Eyes and mouth are children of the head, so they follow its breathing without keys of their
    // own.
    engine::GameObject& cabeca = Filho(corpo, "Cabeca");
    Sprite(cabeca, "zunko/cabeca_feliz.svg", t, "Zunko", 5);
    Sprite(Filho(cabeca, "Olhos"), "zunko/olhos_abertos.svg", t, "Zunko", 7);
    Sprite(Filho(cabeca, "Boca"), "zunko/boca_lingua.svg", t, "Zunko", 9);

    // Idle: a slow breath. Walking: a bouncy trot with a little sway of the head.
    auto parado = std::make_shared<AnimationClip>("parado", 2.4f, true);
    // Keys the body's position and rotation only to clear what the trot leaves, up to 0.12 of
    // height and 3 degrees of tilt. "andando" resets the head for the same reason.
    parado->Position("Corpo", {{0, zero}})
        .Rotation("Corpo", {{0, 0}})
        .Position("Corpo/Cabeca",
                  {{0, zero, Ease::EASE_IN_OUT}, {1.2f, {0, -0.02f}, Ease::EASE_IN_OUT}, {2.4f, zero}});
    auto andando = std::make_shared<AnimationClip>("andando", 0.36f, true);
    // One hop per 0.36 s, with the tilt swinging from -3 to 3 and back. First and last keys are
    // equal, so the loop has no seam.
    andando->Position("Corpo", {{0, zero, Ease::EASE_OUT}, {0.18f, {0, 0.12f}, Ease::EASE_IN}, {0.36f, zero}})
        .Rotation("Corpo", {{0, -3, Ease::EASE_IN_OUT}, {0.18f, 3, Ease::EASE_IN_OUT}, {0.36f, -3}})
        .Position("Corpo/Cabeca", {{0, zero}});
    auto& animator = pet.AddComponent<engine::Animator>();
    animator.AddState("parado", parado);
    animator.AddState("andando", andando);
    // Whoever moves the pet must fire these exact names; unlike the holes' triggers, they are
    // plain strings here.
    animator.AddAnyStateTransition("gatilho_andar", "andando");
    animator.AddAnyStateTransition("gatilho_parar", "parado");
    return pet;
}

// --- The instruction picture
// --------------------------------------------------------------------------------

void FiguraMemoria(engine::GameObject& area)
{
    // Every image is made deaf to touches, so the picture never catches the one meant to start the
    // game.
    auto imagem = [&](const std::string& nome, const std::string& asset, Vector2 posicao, Vector2 tamanho)
    { cena::Imagem(area, nome, "art/" + asset, cena::centro, posicao, tamanho).raycastTarget = false; };
    // The puppy shows a bone in a hole; then a finger taps a covered hole to dig it.
    imagem("Zunko", "zunko/zunko_retrato.svg", {-235, 0}, {180, 180});
    imagem("BuracoAberto", "memoria/buraco.svg", {-20, -40}, {170, 94});
    imagem("Osso", "memoria/osso.svg", {-20, 10}, {130, 65});
    imagem("Brilho", "memoria/brilho.svg", {40, 60}, {60, 60});
    imagem("Seta", "ui/seta_direita.svg", {100, -20}, {70, 70});
    imagem("BuracoFechado", "memoria/buraco.svg", {215, -50}, {170, 94});
    imagem("Monte", "memoria/monte.svg", {215, -38}, {170, 110});
    engine::GameObject& dedo =
        cena::Imagem(area, "Dedo", "art/ui/dedo.svg", cena::centro, {235, 45}, {84, 105}).GetGameObject();
    dedo.GetComponent<engine::Image>()->raycastTarget = false;
    // The finger taps.
    auto toque = std::make_shared<AnimationClip>("toque", 1.0f, true);
    // The empty path means the finger itself. It drops 26 units in 0.3 s, lifts in 0.15 s and
    // rests until the one-second loop restarts.
    toque->Position("", {{0, {0, 12}, Ease::EASE_IN}, {0.3f, {0, -14}, Ease::EASE_OUT}, {0.45f, {0, 12}}});
    dedo.AddComponent<engine::Animator>().AddState("toque", toque);
}

} // namespace

void MontarCenaMemoria(engine::Scene& scene)
{
    engine::GameObject& composer = scene.CreateObject("Composer");
    composer.AddComponent<TelaComposer>();
    auto& manager = composer.AddComponent<MinigameManager>();
    manager.minigame = Minigame::MEMORIA;

    engine::GameObject& fundo = scene.CreateObject("FundoMemoria");
    // Reaches past the design on every side, like the environments: any screen shape stays covered.
    Sprite(fundo, "memoria/fundo_memoria.svg", {9.6f, 5.4f}, "Fundo", 0).bleed = {1.8f, 1.2f};

    // Three rows of three holes on the dig patch, right of the grass where the puppy stands.
    engine::GameObject& container = scene.CreateObject("Buracos");
    const ClipsBuraco clips = MontarClipsBuraco();
    const std::array<float, 3> xs{-0.31f, 1.24f, 2.79f};
    const std::array<float, 3> ys{0.32f, -0.8f, -1.9f};
    // Numbers holes row by row from the top left: row 1, column 2 gives 1 × 3 + 2 = 5, placed at
    // (2.79, -0.8).
    for (int linha = 0; linha < 3; ++linha)
        for (int coluna = 0; coluna < 3; ++coluna)
            MontarBuraco(container, clips, linha * 3 + coluna,
                         {xs[static_cast<std::size_t>(coluna)], ys[static_cast<std::size_t>(linha)]}, linha);

    engine::GameObject& pet = MontarPersonagem(scene);

    engine::GameObject& canvas = scene.CreateObject("CanvasMemoria");
    canvas.AddComponent<engine::Canvas>().sortOrder = ordemCanvasMinigame;
    // Relies on the counter's object already having an AudioSource, as the result is used without
    // a null check.
    MontarPlacarMoedas(canvas).GetGameObject().GetComponent<engine::AudioSource>()->clip =
        cena::Som("moeda.ogg");

    // Three lives at the top centre; a dashed heart stays where a life has gone.
    std::vector<engine::Handle<engine::GameObject>> vidas;
    // Centres land at x = -96, 0 and 96, leaving 16 between hearts 80 wide. The dashed heart is
    // created before the full one at the same spot, and only the full ones go into the list, left
    // to right.
    for (int i = 0; i < 3; ++i)
    {
        const Vector2 p{-96 + 96 * static_cast<float>(i), -20};
        cena::Imagem(canvas, "VidaVazia" + std::to_string(i + 1), "art/ui/coracao_vazio.svg", {0.5f, 1}, p,
                     {80, 73})
            .raycastTarget = false;
        auto& vida = cena::Imagem(canvas, "Vida" + std::to_string(i + 1), "art/zunko/coracao.svg", {0.5f, 1},
                                  p, {80, 73});
        vida.raycastTarget = false;
        vidas.emplace_back(&vida.GetGameObject());
    }

    // Given this screen's own path, so the restart button opens the memory game again.
    const cena::PopupResultado resultado = cena::MontarPopupResultado(canvas, caminhoCenaMemoria);

    // The game before the panel, so it has started when a ticked box closes the panel at once.
    engine::GameObject& objeto = scene.CreateObject("Memoria");
    objeto.AddComponent<engine::AudioSource>();
    auto& memoria = objeto.AddComponent<Memoria>();
    // These fields point to objects that live in the scene, not to locals of this function, so
    // they stay valid after it returns.
    memoria.personagem = &pet;
    memoria.container = &container;
    memoria.porcentagemDeJogadas = porcentagemDeJogadas;
    memoria.vidasImages = vidas;
    memoria.popup = resultado.popup;
    memoria.moedasAtual = resultado.moedasAtual;
    memoria.moedasSalvo = resultado.moedasSalvo;
    memoria.minigameManager = &manager;
    memoria.audioAcerto = cena::Som("memoria_acerto.ogg");
    memoria.audioErro = cena::Som("memoria_erro.ogg");
    memoria.audioExibe = cena::Som("memoria_virar.ogg");

    cena::MontarTutorialMinigame(canvas, Minigame::MEMORIA, "Jogo da Memória",
                                 "Lembre onde estão os ossos e toque para cavar!", FiguraMemoria);
}

void RegistrarCenaMemoria(engine::SceneCatalogue& catalogue)
{
    // The path must be the one handed to the result pop-up, since screens are opened by path.
    catalogue.Register(nomeCenaMemoria, caminhoCenaMemoria, MontarCenaMemoria);
}

} // namespace zunko
