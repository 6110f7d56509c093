/*
 * Builds the pet's screen: the layered puppy, the backyard, the bath, the sleeping doghouse, the
 * gauges with their warning balloons and the parents' corner. MontarCenaZunko runs the builders in
 * order and passes on what later ones need: AmbienteItens gathers the yard and bath items,
 * ZunkoStatus receives the gauges, and the minigame menu takes the energy gauge from it. The
 * builders create objects, attach components and store addresses in their fields; movement comes
 * from clips started by triggers. Clips reach their parts by child name, so renaming a child means
 * renaming its tracks too.
 */
#include "game/scenes/CenaZunko.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/base/TelaComposer.h"
#include "game/core/AmbienteItens.h"
#include "game/core/BalaoNotificacao.h"
#include "game/core/Banheirinho.h"
#include "game/core/BrilhoSono.h"
#include "game/core/Casinha.h"
#include "game/core/CasinhaDormindo.h"
#include "game/core/ComponentePainel.h"
#include "game/core/Ducha.h"
#include "game/core/Esponja.h"
#include "game/core/IconeBalao.h"
#include "game/core/StatusBar.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoAudios.h"
#include "game/core/ZunkoClickOrDrag.h"
#include "game/core/ZunkoStatus.h"
#include "game/guidance/PainelMensagem.h"
#include "game/scenes/Camadas.h"
#include "game/scenes/CenaElementos.h"
#include "game/scenes/CenaMenuMinigames.h"
#include "game/scenes/PainelMensagemCena.h"
#include "game/ui/ClickCloseMenu.h"
#include "game/ui/ClickOpenMenu.h"
#include "game/ui/ColorRandom.h"
#include "game/ui/MuteAudios.h"
#include "game/ui/SpriteRandom.h"
#include "game/ui/Util.h"

#include <array>
#include <cctype>
#include <memory>
#include <string>

namespace zunko
{
namespace
{

using engine::AnimatedProperty;
using engine::Ease;
using engine::Vector2;

/// Every layer of the puppy shares one 600 × 600 frame drawn 3.5 units wide.
constexpr float tamanhoZunko = 3.5f;
/// The crouched torso and head sit this much lower (40 frame px).
constexpr float abaixado = -0.233f;

// The "art/" prefix is added here, so assets are passed without it, while clips, emitters and the
// head pictures of Zunko need the full path. The returned renderer lets a caller set more, such as
// the bleed.
engine::SpriteRenderer& Sprite(engine::GameObject& objeto, const std::string& asset, Vector2 tamanho,
                               Camada camada, int ordem)
{
    auto& sprite = objeto.AddComponent<engine::SpriteRenderer>("art/" + asset, tamanho);
    sprite.sortingLayer = camada;
    sprite.sortingOrder = ordem;
    return sprite;
}

using cena::Filho;

// All layers are drawn to the same frame, so a child at its parent's origin already lines up and
// no offset is needed; the order alone decides what covers what. Within this namespace the plain
// name Camada means this function from here on, and no longer the type that Sprite takes.
engine::GameObject& Camada(engine::GameObject& pai, const std::string& nome, const std::string& asset,
                           int ordem)
{
    engine::GameObject& o = Filho(pai, nome);
    Sprite(o, asset, {tamanhoZunko, tamanhoZunko}, CamadaZunko, ordem);
    return o;
}

// --- The puppy's animators
// -----------------------------------------------------------------------------------

/// The body's pose: every clip writes every track, so leaving a state never leaves a part displaced.
std::shared_ptr<engine::AnimationClip> PoseCorpo(const std::string& nome, float duracao, bool loop,
                                                 const std::string& corpo, float tronco)
{
    // Both tracks have a single key at 0, so picture and trunk height hold for the whole clip. The
    // trunk is 0 when standing and -0.233 when crouched, which is 40 × 3.5 / 600. Callers must
    // still add the height and scale of the whole body and the position and rotation of the head.
    auto clip = std::make_shared<engine::AnimationClip>(nome, duracao, loop);
    clip->Sprite("Imagem", {{0, "art/zunko/" + corpo}});
    clip->Float("Tronco", AnimatedProperty::POSITION_Y, {{0, tronco}});
    return clip;
}

// Track paths start at Corpo: an empty path is Corpo itself, and "Imagem" is the body's picture.
// The head's picture has the same name but lies under "Cabeca", so these clips do not touch it.
void AnimadorCorpo(engine::GameObject& corpo)
{
    // Idle: a slow breath of the head.
    auto neutro = PoseCorpo("neutro", 2.4f, true, "corpo.svg", 0);
    // The constant tracks here are needed: if a jump or head-butt is interrupted halfway, they
    // bring height, rotation and scale back to rest.
    neutro->Float("", AnimatedProperty::POSITION_Y, {{0, 0}});
    neutro->Position(
        "Cabeca", {{0, {0, 0}, Ease::EASE_IN_OUT}, {1.2f, {0, -0.025f}, Ease::EASE_IN_OUT}, {2.4f, {0, 0}}});
    neutro->Rotation("Cabeca", {{0, 0}});
    neutro->Scale("", {{0, {1, 1}}});

    auto baixo = PoseCorpo("abaixar", 1.6f, true, "corpo_abaixado.svg", abaixado);
    baixo->Float("", AnimatedProperty::POSITION_Y, {{0, 0}});
    // The head sways around the crouched height, not around 0. It goes from -0.233 to -0.253 at
    // 0.8 s and back, so the end of the loop meets its start.
    baixo->Position("Cabeca", {{0, {0, abaixado}, Ease::EASE_IN_OUT},
                               {0.8f, {0.02f, abaixado - 0.02f}, Ease::EASE_IN_OUT},
                               {1.6f, {0, abaixado}}});
    baixo->Rotation("Cabeca", {{0, 0}, {0.8f, 3, Ease::EASE_IN_OUT}, {1.6f, 0}});
    baixo->Scale("", {{0, {1, 1}}});

    // Jump: a deep squash, a leap of most of a head's height, a wag of the head at the top and a squash on
    // landing; long enough to read from across the room.
    auto pulo = PoseCorpo("pulo", 0.8f, false, "corpo.svg", 0);
    // Height stays at 0 for the first 0.1 s while the scale track squashes the body. The peak of
    // 0.85 comes at 0.38 s and the ground again at 0.66 s, just before the landing squash at 0.68
    // s. Shifting one track means shifting the other.
    pulo->Float("", AnimatedProperty::POSITION_Y,
                {{0, 0}, {0.1f, 0, Ease::EASE_OUT}, {0.38f, 0.85f, Ease::EASE_IN}, {0.66f, 0}, {0.8f, 0}});
    // Width and height change in opposite directions, so the puppy seems to keep its bulk: 1.1 ×
    // 0.86 is about 0.95, and 0.93 × 1.09 about 1.01.
    pulo->Scale("", {{0, {1, 1}},
                     {0.1f, {1.1f, 0.86f}},
                     {0.22f, {0.93f, 1.09f}},
                     {0.6f, {1, 1}},
                     {0.68f, {1.09f, 0.9f}},
                     {0.8f, {1, 1}}});
    // The leap moves the whole body, head included, so the head's own position is held at zero and
    // just its tilt is animated.
    pulo->Position("Cabeca", {{0, {0, 0}}});
    pulo->Rotation("Cabeca",
                   {{0, 0}, {0.3f, 8, Ease::EASE_IN_OUT}, {0.45f, -8, Ease::EASE_IN_OUT}, {0.66f, 0}});

    // Head-butt: the head nudges well forward and tilts, wobbles back past upright and settles.
    auto cabecada = PoseCorpo("cabecada", 0.85f, false, "corpo.svg", 0);
    cabecada->Float("", AnimatedProperty::POSITION_Y, {{0, 0}});
    cabecada->Position("Cabeca", {{0, {0, 0}, Ease::EASE_OUT},
                                  {0.18f, {0.26f, -0.1f}, Ease::EASE_IN_OUT},
                                  {0.45f, {-0.06f, 0.02f}, Ease::EASE_IN_OUT},
                                  {0.85f, {0, 0}}});
    // The first two swings, -24 and 9 degrees, share their times with the position keys, so nudge
    // and tilt peak together. The small -3 at 0.65 s falls while the head is gliding home.
    cabecada->Rotation("Cabeca", {{0, 0, Ease::EASE_OUT},
                                  {0.18f, -24, Ease::EASE_IN_OUT},
                                  {0.45f, 9, Ease::EASE_IN_OUT},
                                  {0.65f, -3, Ease::EASE_IN_OUT},
                                  {0.85f, 0}});
    cabecada->Scale("", {{0, {1, 1}}, {0.18f, {1.05f, 0.95f}, Ease::EASE_IN_OUT}, {0.45f, {1, 1}}});

    auto& animator = corpo.AddComponent<engine::Animator>();
    animator.AddState("neutro", neutro);
    animator.AddState("abaixar", baixo);
    // One-shot poses need no second trigger to end: ReturnsTo leads them back to neutro. The
    // crouch loops instead and lasts until another trigger arrives.
    animator.AddState("pulo", pulo).ReturnsTo("neutro");
    animator.AddState("cabecada", cabecada).ReturnsTo("neutro");
    // Trigger names are read from the tables of Zunko, so the side that fires and the side that
    // listens share one spelling. A transition from any state lets a new pose cut into the running
    // one.
    animator.AddAnyStateTransition(Zunko::triggersCorpo.at(Corpo::NEUTRO), "neutro");
    animator.AddAnyStateTransition(Zunko::triggersCorpo.at(Corpo::ABAIXAR), "abaixar");
    animator.AddAnyStateTransition(Zunko::triggersCorpo.at(Corpo::PULO), "pulo");
    animator.AddAnyStateTransition(Zunko::triggersCorpo.at(Corpo::CABECADA), "cabecada");
}

void AnimadorOlho(engine::GameObject& olhos)
{
    // Open eyes blink by themselves now and then.
    auto aberto = std::make_shared<engine::AnimationClip>("aberto", 4.2f, true);
    // The closed picture shows from 4.05 s to the loop's end at 4.2 s, a blink of 0.15 s in each
    // cycle.
    aberto->Sprite("", {{0, "art/zunko/olhos_abertos.svg"}, {4.05f, "art/zunko/olhos_fechados.svg"}});
    auto fechado = std::make_shared<engine::AnimationClip>("fechado", 0.5f, true);
    fechado->Sprite("", {{0, "art/zunko/olhos_fechados.svg"}});

    auto& animator = olhos.AddComponent<engine::Animator>();
    animator.AddState("aberto", aberto);
    animator.AddState("fechado", fechado);
    animator.AddAnyStateTransition(Zunko::triggersOlho.at(Olho::ABERTO), "aberto");
    animator.AddAnyStateTransition(Zunko::triggersOlho.at(Olho::FECHADO), "fechado");
}

// Each mouth clip writes both picture and scale. Without the scale in the resting clip, chewing or
// sipping cut short would leave the mouth stretched. A new clip should write both tracks as well.
void AnimadorBoca(engine::GameObject& boca)
{
    auto neutro = std::make_shared<engine::AnimationClip>("neutro", 0.5f, true);
    neutro->Sprite("", {{0, "art/zunko/boca_neutra.svg"}});
    neutro->Scale("", {{0, {1, 1}}});
    // Panting: the tongue goes in and out a little.
    auto lingua = std::make_shared<engine::AnimationClip>("lingua", 0.5f, true);
    lingua->Sprite("", {{0, "art/zunko/boca_lingua.svg"}});
    // First and last keys are equal, so the loop closes without a jump; chewing and sipping follow
    // the same rule.
    lingua->Scale("",
                  {{0, {1, 1}, Ease::EASE_IN_OUT}, {0.25f, {1, 1.05f}, Ease::EASE_IN_OUT}, {0.5f, {1, 1}}});
    // Chewing.
    auto comendo = std::make_shared<engine::AnimationClip>("comendo", 0.36f, true);
    comendo->Sprite("", {{0, "art/zunko/boca_comendo.svg"}});
    comendo->Scale(
        "", {{0, {1, 1}, Ease::EASE_IN_OUT}, {0.18f, {1.04f, 0.86f}, Ease::EASE_IN_OUT}, {0.36f, {1, 1}}});
    // Sipping: slower laps than chewing, the drops in the picture.
    auto bebendo = std::make_shared<engine::AnimationClip>("bebendo", 0.5f, true);
    bebendo->Sprite("", {{0, "art/zunko/boca_bebendo.svg"}});
    bebendo->Scale(
        "", {{0, {1, 1}, Ease::EASE_IN_OUT}, {0.25f, {0.94f, 1.08f}, Ease::EASE_IN_OUT}, {0.5f, {1, 1}}});
    // A bark happens once, so no loop is asked for here and ReturnsTo takes the mouth back to
    // neutro. It opens from 0.9 to about 1.1 in 0.12 s and settles by 0.5 s.
    auto latindo = std::make_shared<engine::AnimationClip>("latindo", 0.5f);
    latindo->Sprite("", {{0, "art/zunko/boca_latindo.svg"}});
    latindo->Scale("", {{0, {0.9f, 0.9f}, Ease::EASE_OUT}, {0.12f, {1.08f, 1.1f}}, {0.5f, {1, 1}}});

    auto& animator = boca.AddComponent<engine::Animator>();
    animator.AddState("neutro", neutro);
    animator.AddState("lingua", lingua);
    animator.AddState("comendo", comendo);
    animator.AddState("bebendo", bebendo);
    animator.AddState("latindo", latindo).ReturnsTo("neutro");
    animator.AddAnyStateTransition(Zunko::triggersBoca.at(Boca::NEUTRO), "neutro");
    animator.AddAnyStateTransition(Zunko::triggersBoca.at(Boca::LINGUA), "lingua");
    animator.AddAnyStateTransition(Zunko::triggersBoca.at(Boca::COMENDO), "comendo");
    animator.AddAnyStateTransition(Zunko::triggersBoca.at(Boca::LATINDO), "latindo");
    animator.AddAnyStateTransition(Zunko::triggersBoca.at(Boca::BEBENDO), "bebendo");
}

/// Hearts that rise and fade, one after another, while the pet is petted.
engine::GameObject& Coracoes(engine::GameObject& zunko)
{
    engine::GameObject& coracoes = Filho(zunko, "Coracoes");
    const std::array<Vector2, 3> inicio{Vector2{-0.9f, 1.05f}, Vector2{0.9f, 1.2f}, Vector2{1.05f, 0.5f}};
    auto clip = std::make_shared<engine::AnimationClip>("coracoes", 1.8f, true);
    for (std::size_t i = 0; i < inicio.size(); ++i)
    {
        // The same string names the child and its tracks in the shared clip; that is how one
        // animator on the parent moves separate hearts.
        const std::string nome = "Coracao" + std::to_string(i + 1);
        engine::GameObject& c = Filho(coracoes, nome, inicio[i]);
        Sprite(c, "zunko/coracao.svg", {0.45f, 0.41f}, CamadaFrente, 1);
        const float atraso = 0.6f * static_cast<float>(i);
        // Track keys are local positions that replace the child's own, so they are built from the
        // starting point. Keys around zero would pull the hearts to the parent's origin.
        const Vector2 p = inicio[i];
        // Each heart starts a third of the cycle after the previous one, so one is always visible.
        const float t0 = atraso;
        const float t1 = atraso + 1.2f;
        clip->Position(
            nome, {{0, p}, {t0, p, Ease::EASE_OUT}, {t1, {p.x + 0.1f, p.y + 0.55f}}, {1.8f, {p.x, p.y}}});
        clip->Alpha(nome, {{0, i == 0 ? 1.0f : 0.0f}, {t0, 1}, {t1 - 0.3f, 1}, {t1, 0}, {1.8f, 0}});
        clip->Scale(
            nome,
            {{0, {0.7f, 0.7f}}, {t0, {0.7f, 0.7f}, Ease::EASE_OUT}, {t0 + 0.3f, {1.1f, 1.1f}}, {t1, {1, 1}}});
    }
    auto& animator = coracoes.AddComponent<engine::Animator>();
    animator.AddState("subindo", clip);
    coracoes.SetActive(false);
    return coracoes;
}

// The shadow, pointer area, hearts and particles belong to the root or its direct children, while
// the poses move Corpo. A jump therefore lifts the puppy and leaves its shadow and touch area on
// the ground.
Zunko& MontarZunko(engine::Scene& scene)
{
    engine::GameObject& objeto = scene.CreateObject("Zunko");
    objeto.GetTransform().SetLocalPosition({0.3f, -0.72f});
    // The shadow is on the object itself: it gives the pointer area its drawing order.
    Sprite(objeto, "zunko/sombra.svg", {tamanhoZunko, tamanhoZunko}, CamadaZunko, 0);

    engine::GameObject& corpo = Filho(objeto, "Corpo");
    Camada(corpo, "Imagem", "zunko/corpo.svg", 1);
    // Dirt, collar and medal hang from this empty object, so one track lowers them together in a
    // crouch. The body's picture stays outside, because its crouched version is a different image
    // already drawn in place.
    engine::GameObject& tronco = Filho(corpo, "Tronco");
    engine::GameObject& sujeira1 = Camada(tronco, "Sujeira1", "zunko/sujeira_1.svg", 2);
    engine::GameObject& sujeira2 = Camada(tronco, "Sujeira2", "zunko/sujeira_2.svg", 2);
    engine::GameObject& coleira = Camada(tronco, "Coleira", "zunko/coleira.svg", 3);
    Camada(tronco, "Medalha", "zunko/coleira_medalha.svg", 4);
    // An empty pivot for the whole face: moving or tilting it carries the eyes, mouth, third dirt
    // patch and thermometer along. Orders 5 to 10 put all of it in front of the body and collar.
    engine::GameObject& cabeca = Filho(corpo, "Cabeca");
    engine::GameObject& imagemCabeca = Camada(cabeca, "Imagem", "zunko/cabeca_feliz.svg", 5);
    engine::GameObject& sujeira3 = Camada(cabeca, "Sujeira3", "zunko/sujeira_3.svg", 6);
    engine::GameObject& olhos = Camada(cabeca, "Olhos", "zunko/olhos_abertos.svg", 7);
    engine::GameObject& olhoCansado = Camada(cabeca, "OlhoCansado", "zunko/olho_cansado.svg", 8);
    engine::GameObject& boca = Camada(cabeca, "Boca", "zunko/boca_neutra.svg", 9);
    engine::GameObject& termometro = Camada(cabeca, "Termometro", "zunko/termometro.svg", 10);
    // These layers stand for conditions such as dirt or illness, so the puppy starts without them
    // and Zunko gets their handles below.
    for (engine::GameObject* escondido : {&sujeira1, &sujeira2, &sujeira3, &olhoCansado, &termometro})
        escondido->SetActive(false);
    // Three separate animators let pose, eyes and mouth change independently, so the puppy can
    // chew while standing or blink while crouched.
    AnimadorCorpo(corpo);
    AnimadorOlho(olhos);
    AnimadorBoca(boca);
    engine::GameObject& coracoes = Coracoes(objeto);

    // Soap bubbles over the fur.
    engine::GameObject& espuma = Filho(objeto, "Espuma", {0, -0.15f});
    // About 14 × 1.6, or 22, bubbles are alive in steady flow, plus the opening burst of 12. That
    // stays below the limit of 60; raising rate or lifetime should keep this sum in mind.
    auto& bolhas = espuma.AddComponent<engine::ParticleEmitter>();
    bolhas.sprite = "art/zunko/espuma.svg";
    bolhas.sortingLayer = CamadaFrente;
    bolhas.rateOverTime = 14;
    bolhas.burst = 12;
    bolhas.lifetime = 1.6f;
    bolhas.radius = 0.85f;
    bolhas.startSpeedMin = 0.05f;
    bolhas.startSpeedMax = 0.25f;
    bolhas.spread = 360;
    bolhas.startSize = 0.35f;
    bolhas.endSize = 0.5f;
    bolhas.endColor = {1, 1, 1, 0};
    bolhas.maxParticles = 60;
    espuma.SetActive(false);

    // Sparkles for a clean pet: bursts only, twinkling out around the body.
    engine::GameObject& brilho = Filho(objeto, "Brilhos", {0, 0.2f});
    // This object stays active, unlike the foam. With no play on awake and a rate of 0 it emits
    // nothing by itself, and stars appear when a burst is asked for through the brilhos field.
    auto& estrelas = brilho.AddComponent<engine::ParticleEmitter>();
    estrelas.sprite = "art/memoria/brilho.svg";
    estrelas.sortingLayer = CamadaFrente;
    estrelas.sortingOrder = 3;
    estrelas.playOnAwake = false;
    estrelas.rateOverTime = 0;
    estrelas.lifetime = 1.2f;
    estrelas.radius = 1.25f;
    estrelas.startSpeedMin = 1.8f;
    estrelas.startSpeedMax = 3.0f;
    estrelas.direction = 90;
    estrelas.spread = 360;
    estrelas.startSize = 0.6f;
    estrelas.endSize = 0.2f;
    estrelas.startRotationMin = -30;
    estrelas.startRotationMax = 30;
    estrelas.angularVelocity = 120;
    estrelas.endColor = {1, 1, 1, 0};
    estrelas.maxParticles = 40;
    // A source of its own keeps the chime apart from the one on the root, next to ZunkoAudios.
    brilho.AddComponent<engine::AudioSource>().clip = cena::Som("tutorial_passo.ogg"); // a soft chime

    auto& zunko = objeto.AddComponent<Zunko>();
    zunko.sujeiras = {&sujeira1, &sujeira2, &sujeira3};
    zunko.animatorCorpo = corpo.GetComponent<engine::Animator>();
    zunko.animatorOlho = olhos.GetComponent<engine::Animator>();
    zunko.animatorBoca = boca.GetComponent<engine::Animator>();
    // No clip writes the head's picture, so Zunko can swap it among the three paths below without
    // an animation putting the old one back.
    zunko.cabecaRenderer = imagemCabeca.GetComponent<engine::SpriteRenderer>();
    zunko.cabecaFeliz = "art/zunko/cabeca_feliz.svg";
    zunko.cabecaTriste = "art/zunko/cabeca_triste.svg";
    zunko.cabecaNegacao = "art/zunko/cabeca_negacao.svg";
    zunko.ensaboandoParticles = &bolhas;
    zunko.olhoCansado = &olhoCansado;
    zunko.termometro = &termometro;
    zunko.coracoes = &coracoes;
    zunko.coleira = coleira.GetComponent<engine::SpriteRenderer>();
    zunko.brilhos = &estrelas;

    objeto.AddComponent<engine::AudioSource>();
    auto& audios = objeto.AddComponent<ZunkoAudios>();
    audios.bebendo = cena::Som("zunko_bebendo.ogg");
    audios.comendo = cena::Som("zunko_comendo.ogg");
    audios.gemidoFeliz = cena::Som("zunko_gemido_feliz.ogg");
    audios.gemidoNeutro = cena::Som("zunko_gemido_neutro.ogg");
    audios.gemidoTriste = cena::Som("zunko_gemido_triste.ogg");
    audios.latido = cena::Som("zunko_latido.ogg");
    audios.latidoBravo = cena::Som("zunko_latido_bravo.ogg");
    audios.respiracao = cena::Som("zunko_respiracao.ogg");

    objeto.AddComponent<ZunkoClickOrDrag>().somCarinho = cena::Som("carinho.ogg");
    // The area is much narrower than the 3.5 unit frame: 0.9 to each side, and from -1.6 to 1.4 in
    // height. The empty margins of the layer pictures thus do not answer touches.
    auto& area = objeto.AddComponent<engine::BoxCollider2D>();
    area.size = {1.8f, 3.0f};
    area.offset = {0, -0.1f};
    return zunko;
}

// --- Yard, bath and sleep ----------------------------------------------------------------------------------

Casinha& MontarLookCasinha(engine::GameObject& objeto, const std::string& parede, const std::string& frente,
                           float tamanho, bool clicavel)
{
    // The front is on the object itself at order 2, with the wall at 0 and the name plate at 1 as
    // children. All three use one size and no offset, so their pictures must share a frame to fit
    // together.
    Sprite(objeto, "quintal/" + frente, {tamanho, tamanho}, CamadaObjetos, 2);
    engine::GameObject& p = Filho(objeto, "Parede");
    Sprite(p, "quintal/" + parede, {tamanho, tamanho}, CamadaObjetos, 0);
    engine::GameObject& placa = Filho(objeto, "Placa");
    Sprite(placa, "quintal/casinha_placa.svg", {tamanho, tamanho}, CamadaObjetos, 1);
    auto& casinha = objeto.AddComponent<Casinha>();
    casinha.parede = p.GetComponent<engine::SpriteRenderer>();
    casinha.txtZunko = placa.GetComponent<engine::SpriteRenderer>();
    // True for the backyard's doghouse. The sleeping one passes false, as CasinhaDormindo sits on
    // the same object there.
    casinha.clicavel = clicavel;
    return casinha;
}

/// Flowers on the backyard lawn, each with petals of a colour drawn from the palette, some stems mirrored.
void MontarFlores(engine::GameObject& grupo)
{
    engine::GameObject& flores = Filho(grupo, "Flores");
    for (Vector2 p :
         {Vector2{-3.2f, -2.35f}, Vector2{-1.55f, -2.45f}, Vector2{1.95f, -2.45f}, Vector2{4.55f, -2.5f}})
    {
        engine::GameObject& flor = Filho(flores, "Flor", p);
        // Stem, petals and centre take orders -3 to -1, so they overlap in that sequence and the
        // whole flower stays behind the doghouse, whose parts start at 0 in the same layer.
        Sprite(Filho(flor, "Haste", {0.02f, -0.24f}), "quintal/flor_haste.svg", {0.27f, 0.4f}, CamadaObjetos,
               -3);
        engine::GameObject& petalas = Filho(flor, "Petalas");
        Sprite(petalas, "quintal/flor.svg", {0.42f, 0.42f}, CamadaObjetos, -2);
        auto& cor = petalas.AddComponent<ColorRandom>();
        cor.randomSprite = true;
        cor.listCores = {Util::HexToColor("ff7f6e"), Util::HexToColor("ffd23f"), Util::HexToColor("ff9bc2"),
                         Util::HexToColor("b48cf2"), Util::HexToColor("ffffff"), Util::HexToColor("7fc8ff")};
        // The centre is a child of the flower and not of the petals, and it has a renderer of its
        // own, so the colour drawn for the petals does not tint it.
        Sprite(Filho(flor, "Miolo"), "quintal/flor_miolo.svg", {0.42f, 0.42f}, CamadaObjetos, -1);
    }
    auto& espelho = flores.AddComponent<FlipSpriteRenderer>();
    espelho.parentControl = true;
    espelho.changeFlipX = true;
}

// Everything made here hangs from one group, so the itensQuintal handle reaches the whole yard at
// once. The doghouse and the litter box are also stored one by one, for code that needs just them.
void MontarQuintal(engine::Scene& scene, AmbienteItens& itens)
{
    engine::GameObject& grupo = scene.CreateObject("ItensQuintal");
    itens.itensQuintal = &grupo;
    engine::GameObject& casinha = Filho(grupo, "Casinha");
    casinha.GetTransform().SetLocalPosition({-3.0f, 0.25f});
    auto& look = MontarLookCasinha(casinha, "casinha_parede.svg", "casinha_telhado.svg", 3.4f, true);
    auto& areaCasinha = casinha.AddComponent<engine::BoxCollider2D>();
    // Slightly smaller than the 3.4 picture and shifted down, so the area runs from -1.635 to
    // 1.315 in height and leaves out part of the frame's top.
    areaCasinha.size = {2.95f, 2.95f};
    areaCasinha.offset = {0, -0.16f};
    itens.casinhaDoZunko = &look;

    MontarFlores(grupo);

    engine::GameObject& caixinha = Filho(grupo, "Caixinha");
    engine::GameObject& caixa = Filho(caixinha, "Banheirinho", {3.45f, -1.55f});
    Sprite(caixa, "quintal/caixa_areia.svg", {2.4f, 1.56f}, CamadaObjetos, 0);
    auto& box = caixa.AddComponent<Banheirinho>();
    // Three places, 0.48 apart, for pictures 0.5 wide: neighbours just touch, and the row reaches
    // 0.73 to each side of a box whose half width is 1.2.
    const std::array<Vector2, 3> lugares{Vector2{-0.48f, 0.28f}, Vector2{0, 0.28f}, Vector2{0.48f, 0.28f}};
    for (std::size_t i = 0; i < lugares.size(); ++i)
    {
        engine::GameObject& coco = Filho(caixa, "Coco" + std::to_string(i + 1), lugares[i]);
        Sprite(coco, "quintal/coco.svg", {0.5f, 0.47f}, CamadaObjetos, 1);
        coco.SetActive(false);
        // All three exist from the start and are hidden, so the list fixes how many the box can
        // show, in order from left to right. A further one needs a place in the array above.
        box.caixaDeAreia.push_back(&coco);
    }
    // The area covers the whole box and the droppings have none, so a small finger can tap
    // anywhere on it.
    auto& areaCaixa = caixa.AddComponent<engine::BoxCollider2D>();
    areaCaixa.size = {2.4f, 1.56f};
    caixa.AddComponent<engine::AudioSource>().clip = cena::Som("limpar_coco.ogg");
    itens.banheirinho = &box;
}

// A larger doghouse than the yard's, 4.4 units against 3.4, and an object of the scene itself
// instead of a child of ItensQuintal. It can therefore be shown or hidden without touching the
// yard.
void MontarCasinhaDormindo(engine::Scene& scene)
{
    constexpr float tamanho = 4.4f;
    engine::GameObject& objeto = scene.CreateObject("CasinhaDormindo");
    objeto.GetTransform().SetLocalPosition({0, 0.05f});
    auto& look = MontarLookCasinha(objeto, "casinha_dormindo_parede.svg", "casinha_dormindo_frente.svg",
                                   tamanho, false);
    // Markers use the house's own size and origin, so they need no placing. Order 3 puts them over
    // the front at 2 and under the "Zzz" at 4. They start hidden and are handed to
    // CasinhaDormindo.
    auto marcador = [&](const std::string& nome, const std::string& asset) -> engine::GameObject&
    {
        engine::GameObject& m = Filho(objeto, nome);
        Sprite(m, "quintal/" + asset, {tamanho, tamanho}, CamadaObjetos, 3);
        m.SetActive(false);
        return m;
    };
    engine::GameObject& triste = marcador("HumorTriste", "marcador_triste.svg");
    engine::GameObject& termometro = marcador("Termometro", "marcador_termometro.svg");
    engine::GameObject& sujeira = marcador("Sujeira", "marcador_sujeira.svg");

    // A "Zzz" that floats up from the door and fades.
    engine::GameObject& zzz = Filho(objeto, "Zzz", {1.2f, 1.3f});
    Sprite(zzz, "quintal/zzz.svg", {0.9f, 0.9f}, CamadaObjetos, 4);
    // While it plays, the position track replaces the place given to the child above; to move the
    // "Zzz", change the keys.
    auto sobe = std::make_shared<engine::AnimationClip>("zzz", 2.4f, true);
    // Rises to the right of the energy gauge and stops short of its bottom.
    sobe->Position("", {{0, {1.0f, 0.9f}, Ease::EASE_OUT}, {2.4f, {1.9f, 1.6f}}});
    // Alpha is 0 at both ends, which hides the jump from the top back to the door when the loop
    // restarts.
    sobe->Alpha("", {{0, 0}, {0.4f, 1}, {1.8f, 1}, {2.4f, 0}});
    sobe->Scale("", {{0, {0.5f, 0.5f}}, {2.4f, {1.1f, 1.1f}}});
    zzz.AddComponent<engine::Animator>().AddState("zzz", sobe);

    auto& dormindo = objeto.AddComponent<CasinhaDormindo>();
    dormindo.humorTriste = &triste;
    dormindo.termometro = &termometro;
    dormindo.sujeiras = {&sujeira};
    dormindo.casinha = &look;
    dormindo.somDormir = cena::Som("casinha.ogg");
    dormindo.somAcordar = cena::Som("acordar.ogg");
    auto& area = objeto.AddComponent<engine::BoxCollider2D>();
    area.size = {3.9f, 3.9f};
    // Looping and playing on awake, the snore starts with the object and needs no call from this
    // builder.
    auto& ronco = objeto.AddComponent<engine::AudioSource>();
    ronco.clip = cena::Som("ronco.ogg");
    ronco.loop = true;
    ronco.playOnAwake = true;
    ronco.volume = 0.8f;
}

void MontarBanho(engine::Scene& scene, AmbienteItens& itens)
{
    engine::GameObject& grupo = scene.CreateObject("ItensPetShop");
    itens.itensPetShop = &grupo;

    engine::GameObject& esponja = Filho(grupo, "Esponja", {3.2f, -1.7f});
    Sprite(esponja, "ui_pet/esponja.svg", {1.4f, 1.05f}, CamadaFrente, 5);
    // Kinematic and without gravity, the sponge stays where it is put instead of falling. Its area
    // is a trigger, so it can pass over the pet without pushing, and the overlap can still be
    // noticed.
    auto& corpo = esponja.AddComponent<engine::Rigidbody2D>();
    corpo.bodyType = engine::RigidbodyType2D::KINEMATIC;
    corpo.gravityScale = 0;
    auto& area = esponja.AddComponent<engine::BoxCollider2D>();
    area.isTrigger = true;
    // About four fifths of the picture each way, so the rim of the sponge does not count as
    // contact.
    area.size = {1.1f, 0.84f};
    esponja.AddComponent<engine::AudioSource>().clip = cena::Som("esponja.ogg");
    itens.sabao = &esponja.AddComponent<Esponja>();

    engine::GameObject& chuveiro = Filho(grupo, "Chuveiro", {1.7f, 1.55f});
    Sprite(chuveiro, "ui_pet/chuveiro.svg", {1.6f, 1.67f}, CamadaFrente, 5);
    auto& areaChuveiro = chuveiro.AddComponent<engine::BoxCollider2D>();
    areaChuveiro.size = {1.5f, 1.6f};
    auto& agua = chuveiro.AddComponent<engine::AudioSource>();
    agua.clip = cena::Som("chuveiro.ogg");
    agua.loop = true;
    // The drops have an object of their own, so water can be switched on and off while the shower
    // head stays in sight.
    engine::GameObject& gotas = Filho(chuveiro, "GotasDeAgua", {-0.15f, -0.39f});
    auto& emissor = gotas.AddComponent<engine::ParticleEmitter>();
    emissor.sprite = "art/zunko/gota.svg";
    emissor.sortingLayer = CamadaFrente;
    emissor.sortingOrder = 6;
    emissor.rateOverTime = 30;
    // The drops start at about (1.55, 1.16) in the scene and the pet stands at (0.3, -0.72), which
    // is a direction of about -124 degrees. An angle of -122 therefore aims the water at the pet;
    // if either is moved, this must follow.
    emissor.direction = -122;
    emissor.spread = 30;
    emissor.startSpeedMin = 1.5f;
    emissor.startSpeedMax = 2.5f;
    emissor.gravityModifier = 0.25f;
    emissor.lifetime = 1.0f;
    emissor.radius = 0.15f;
    emissor.startSize = 0.16f;
    emissor.endSize = 0.12f;
    emissor.endColor = {1, 1, 1, 0.3f};
    gotas.SetActive(false);
    // Ducha receives the drops after they have been hidden, so the shower begins dry.
    auto& ducha = chuveiro.AddComponent<Ducha>();
    ducha.gotasDeAgua = &gotas;
    itens.chuveiro = &ducha;
}

// --- Status panel ------------------------------------------------------------------------------------------

struct Medidor
{
    // The two halves of one gauge, returned together because ZunkoStatus keeps both. The pointers
    // are borrowed: the components belong to their game objects.
    ComponentePainel* painel = nullptr;
    BalaoNotificacao* balao = nullptr;
};

std::shared_ptr<engine::AnimationClip> Pulso(const std::string& nome, float escala)
{
    auto clip = std::make_shared<engine::AnimationClip>(nome, 0.4f);
    clip->Scale("",
                {{0, {1, 1}, Ease::EASE_OUT}, {0.14f, {escala, escala}, Ease::EASE_IN_OUT}, {0.4f, {1, 1}}});
    return clip;
}

void AnimadorPulso(engine::GameObject& objeto, float escala)
{
    auto parado = std::make_shared<engine::AnimationClip>("parado", 0.1f);
    parado->Scale("", {{0, {1, 1}}});
    auto& animator = objeto.AddComponent<engine::Animator>();
    animator.AddState("parado", parado);
    animator.AddState("pulso", Pulso("pulso", escala)).ReturnsTo("parado");
    // Gauge and balloon listen for the same trigger name, but each has its own animator, so one
    // can pulse without the other.
    animator.AddAnyStateTransition("gatilho_status_up", "pulso");
}

// Children are added from back to front: glow for energy, then liquid, frame and icon. Changing
// the order of creation changes what covers what. None of these pictures takes touches.
Medidor MontarMedidor(engine::GameObject& canvas, const std::string& nome, Barra barra, int indice)
{
    // Top centre: the coin counter and the home button hold the top-left corner, the shop the top-right.
    constexpr engine::Vector2 cima{0.5f, 1};
    // Indices 0 to 3 give -150, -50, 50 and 150, a row balanced around the middle. At 90 wide the
    // gauges are 10 apart; a fifth would need a new starting offset.
    const float x = -150 + 100 * static_cast<float>(indice);
    engine::GameObject& medidor = cena::Elemento(canvas, "Medidor" + nome, cima, {x, -12}, {90, 108});
    if (barra == Barra::ENERGIA)
    {
        // Drawn first, so behind the gauge: the nap's progress between the slow energy ticks.
        auto& brilho =
            cena::Imagem(medidor, "Brilho", "art/ui_pet/brilho.svg", cena::centro, {0, 0}, {190, 190});
        brilho.raycastTarget = false;
        // Fully transparent at first. At 190 × 190 the glow is larger than the gauge, so it shows
        // around the frame once BrilhoSono raises its alpha.
        brilho.color.a = 0;
        brilho.GetGameObject().AddComponent<BrilhoSono>().imagem = &brilho;
    }

    engine::GameObject& liquido = cena::Elemento(medidor, "Liquido", cena::centro, {0, 0}, {90, 108});
    auto& imagem = liquido.AddComponent<engine::Image>("art/ui_pet/medidor_liquido.svg");
    imagem.type = engine::Image::Type::FILLED;
    imagem.fillMethod = engine::Image::FillMethod::VERTICAL;
    imagem.fillAmount = 0;
    imagem.raycastTarget = false;
    auto& barraLiquido = liquido.AddComponent<StatusBar>();
    barraLiquido.image = &imagem;
    // The liquid disc covers frame y 81–219 of 240.
    barraLiquido.fillVazio = 0.0875f;
    // Both limits are measured from the bottom of the frame: (240 - 219) / 240 = 0.0875 for empty
    // and (240 - 81) / 240 = 0.6625 for full. A redrawn disc needs both worked out again.
    barraLiquido.fillCheio = 0.6625f;
    barraLiquido.colors = {{100, Util::HexToColor("5cc85a")},
                           {50, Util::HexToColor("ffcf3a")},
                           {20, Util::HexToColor("ff5a4e")}};

    cena::Imagem(medidor, "Moldura", "art/ui_pet/medidor_moldura.svg", cena::centro, {0, 0}, {90, 108})
        .raycastTarget = false;
    std::string icone = "art/ui_pet/icone_" + std::string(Nome(barra)) + ".svg";
    // Turns the bar's name into a lower-case file name; the rest of the path is lower case
    // already. The cast to unsigned char matters because std::tolower is undefined for negative
    // values other than EOF.
    for (char& c : icone)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto& simbolo = cena::Imagem(medidor, "Icone", icone, cena::centro, {0, 0}, {38, 38});
    simbolo.GetRectTransform()->anchoredPosition = {0, -12};
    simbolo.raycastTarget = false;

    auto& painel = medidor.AddComponent<ComponentePainel>();
    painel.liquidoBar = &barraLiquido;
    AnimadorPulso(medidor, 1.18f);

    // The warning balloon pops out below its gauge, its top clear of the gauge's bottom even mid-pulse.
    engine::GameObject& objetoBalao =
        cena::Elemento(canvas, "Balao" + nome, cima, {x + 38, -130}, {120, 110});
    // The balloon is a child of the canvas and not of the gauge, so the gauge's pulse does not
    // scale it. Its place is worked out from the same x instead.
    auto& balao = objetoBalao.AddComponent<BalaoNotificacao>();
    balao.compPainel = &painel;
    balao.somBalao = cena::Som("balao.ogg");
    objetoBalao.AddComponent<engine::AudioSource>();
    // What is seen of the balloon lies in this child. Hiding it leaves BalaoNotificacao and its
    // sound source on an active object, able to bring it back.
    engine::GameObject& variante = cena::Elemento(objetoBalao, "Variante", cena::centro, {0, 0}, {120, 110});
    cena::Imagem(variante, "Fundo", "art/ui_pet/balao.svg", cena::centro, {0, 0}, {120, 110}).raycastTarget =
        false;
    // Happiness is the last branch and so also catches whatever is not named before it: a new
    // Barra value would show the happiness picture until it gets a case here.
    const std::string figura = barra == Barra::ALIMENTACAO ? "art/itens/racao.svg"
                               : barra == Barra::SAUDE     ? "art/ui_pet/balao_saude.svg"
                               : barra == Barra::ENERGIA   ? "art/ui_pet/balao_energia.svg"
                                                           : "art/ui_pet/balao_felicidade.svg";
    // The picture's circle is centred at frame (132, 100) of the 240 × 220 balloon.
    auto& imagemIcone = cena::Imagem(variante, "Icone", figura, cena::centro, {0, 0}, {64, 64});
    // The 240 × 220 frame is shown at half size, hence the 0.5. Its y runs downwards and the
    // canvas's upwards, so the vertical difference is reversed. The result is (6, 5).
    imagemIcone.GetRectTransform()->anchoredPosition = {(132 - 120) * 0.5f, (110 - 100) * 0.5f};
    imagemIcone.raycastTarget = false;
    auto& iconeBalao = variante.AddComponent<IconeBalao>();
    iconeBalao.icone = &imagemIcone.GetGameObject();
    iconeBalao.barra = barra;
    AnimadorPulso(variante, 1.25f);
    variante.SetActive(false);
    balao.baloes = {&iconeBalao};
    return {&painel, &balao};
}

// The last argument is the column, so health, food, happiness and energy stand from left to right.
// Order 5 keeps this canvas under the parents' corner at 12 and the tutorial at 20.
void MontarPainelStatus(engine::Scene& scene, ZunkoStatus& status)
{
    engine::GameObject& canvas = scene.CreateObject("PainelStatus");
    canvas.AddComponent<engine::Canvas>().sortOrder = 5;
    const Medidor saude = MontarMedidor(canvas, "Saude", Barra::SAUDE, 0);
    const Medidor alimentacao = MontarMedidor(canvas, "Alimentacao", Barra::ALIMENTACAO, 1);
    const Medidor felicidade = MontarMedidor(canvas, "Felicidade", Barra::FELICIDADE, 2);
    const Medidor energia = MontarMedidor(canvas, "Energia", Barra::ENERGIA, 3);
    // These handles are how the status model reaches the panel. The energy one is also read by
    // MontarCenaZunko for the minigame menu, so it has to be filled by the time this returns.
    status.liquidoSaude = saude.painel;
    status.liquidoAlimentacao = alimentacao.painel;
    status.liquidoFelicidade = felicidade.painel;
    status.liquidoEnergia = energia.painel;
    status.balaoSaude = saude.balao;
    status.balaoAlimentacao = alimentacao.balao;
    status.balaoFelicidade = felicidade.balao;
    status.balaoEnergia = energia.balao;
}

/// Started alone (the persistent scene or the backgrounds are not in the catalogue), the screen brings the
/// few things they would give it: a camera and the message panel, and the backyard.
void MontarEssenciaisSeFaltarem(engine::Scene& scene)
{
    // The test is whether a scene is registered, not whether it is loaded: a registered one may
    // simply not have arrived yet, and building substitutes then would give two of each.
    const engine::SceneCatalogue& catalogo = engine::Engine::Current().Catalogue();
    if (!catalogo.Find("PersistentScene") && !engine::Camera::Main())
    {
        engine::GameObject& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>();
        cena::MontarCameraAdaptavel(camera);
        // Checked inside the camera branch, so if a main camera already exists no panel is added
        // here.
        if (!Hub::PainelMensagem())
            MontarPainelMensagem(scene);
    }
    if (!catalogo.Find("Backgrounds"))
    {
        engine::GameObject& fundo = scene.CreateObject("FundoQuintal");
        // Size and bleed match the shared background of the persistent scene, so the yard covers
        // the same area.
        Sprite(fundo, "quintal/fundo_quintal.svg", {9.6f, 5.4f}, CamadaFundo, 0).bleed = {1.8f, 1.2f};
    }
}

} // namespace

/// The parents' corner: a quiet gear in the bottom-right corner opens a small panel with the sound switch
/// (the same saved state as the start screen's). Away from where a child plays, and plain so it does not
/// call.
void MontarCantoDosPais(engine::Scene& scene)
{
    engine::GameObject& canvas = scene.CreateObject("CantoDosPais");
    canvas.AddComponent<engine::Canvas>().sortOrder = 12;

    // The button below ends 72 from the bottom edge (12 + 60), and the panel starts at 76, so they
    // do not overlap.
    auto& painel =
        cena::Imagem(canvas, "Painel", "art/ui/popup_fundo.svg", cena::baixoDireita, {-12, 76}, {220, 120});
    painel.preserveAspect = false;
    engine::GameObject& menu = painel.GetGameObject();
    // The switch spans -89 to -1 and the close button 23 to 87, leaving 24 between them inside a
    // panel that reaches 110 to each side.
    engine::GameObject& mudo = cena::Elemento(menu, "BotaoMudo", cena::centro, {-45, 0}, {88, 88});
    auto& icone = mudo.AddComponent<engine::Image>("art/ui/botao_som.svg");
    icone.preserveAspect = true;
    cena::PreparaClickBounce(mudo);
    auto& mute = mudo.AddComponent<MuteAudios>();
    // MuteAudios gets the image along with both pictures, so it can show either state; the one
    // loaded above is just the starting picture.
    mute.icone = &icone;
    mute.iconeOn = "art/ui/botao_som.svg";
    mute.iconeOff = "art/ui/botao_mudo.svg";
    auto& fechar =
        cena::Imagem(menu, "BotaoFechar", "art/ui/botao_fechar.svg", cena::centro, {55, 0}, {64, 64});
    cena::PreparaClickBounce(fechar.GetGameObject());
    // The close button lies inside the menu it closes and vanishes with it. The opening button
    // must therefore stay outside, as a child of the canvas, or the menu could not be opened
    // again.
    fechar.GetGameObject().AddComponent<ClickCloseMenu>().menu = &menu;
    menu.SetActive(false);

    auto& botao =
        cena::Imagem(canvas, "BotaoPais", "art/ui/botao_pais.svg", cena::baixoDireita, {-12, 12}, {60, 60});
    cena::PreparaClickBounce(botao.GetGameObject());
    botao.GetGameObject().AddComponent<ClickOpenMenu>().menu = &menu;
}

void MontarCenaZunko(engine::Scene& scene)
{
    // Comes first so that a camera and a backdrop are there before the rest of the screen is
    // built.
    MontarEssenciaisSeFaltarem(scene);

    engine::GameObject& composer = scene.CreateObject("Composer");
    auto& telaComposer = composer.AddComponent<TelaComposer>();
    // Scenes are referred to by name here, so these strings must match the names they are
    // registered under. "Tutorial" appears again in status.tutorialScene below.
    telaComposer.scenesLoad = {"Backgrounds", "Hud"};
    telaComposer.scenesPopup = {"Loja", "Tutorial"};

    // The pet before the status model, so the model finds it when it comes to life.
    MontarZunko(scene);
    MontarCasinhaDormindo(scene);

    engine::GameObject& objetoItens = scene.CreateObject("AmbienteItens");
    // One component is filled by two builders, the yard's and the bath's, each setting its own
    // fields. Dropping either call would leave that half of the handles unset.
    auto& itens = objetoItens.AddComponent<AmbienteItens>();
    MontarQuintal(scene, itens);
    MontarBanho(scene, itens);

    engine::GameObject& objetoStatus = scene.CreateObject("ZunkoStatus");
    auto& status = objetoStatus.AddComponent<ZunkoStatus>();
    status.tutorialScene = "Tutorial";
    MontarPainelStatus(scene, status);
    // Must follow MontarPainelStatus, which fills this field; placed earlier, it would hand the
    // menu an empty handle.
    MontarMenuMinigames(scene, status.liquidoEnergia.Get());
    MontarCantoDosPais(scene);
}

// Passes the builder itself without calling it, so registering creates no objects.
void RegistrarCenaZunko(engine::SceneCatalogue& catalogue)
{
    catalogue.Register(nomeCenaZunko, caminhoCenaZunko, MontarCenaZunko);
}

} // namespace zunko
