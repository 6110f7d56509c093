/*
 * Builds the start screen from three independent parts: a controller object with the screen's
 * logic and looping music, a sparkle trail that lives in the world, and a canvas with the title
 * and buttons. The play and magazine buttons share one component and differ in the scene path they
 * lead to. Everything is wired while the scene is built, and the components do the rest.
 */
#include "game/scenes/CenaInicio.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/base/TelaComposer.h"
#include "game/scenes/CenaElementos.h"
#include "game/scenes/CenaParental.h"
#include "game/scenes/CenaZunko.h"
#include "game/screens/ClickNextTela.h"
#include "game/screens/TelaInicio.h"
#include "game/ui/ClickURL.h"
#include "game/ui/MuteAudios.h"
#include "game/ui/TrailMouse.h"

namespace zunko
{
namespace
{
/// Sparkles that follow the finger over the start screen, with a soft shimmer while it moves.
void MontarRastroDedo(engine::Scene& scene)
{
    engine::GameObject& rastro = scene.CreateObject("RastroDedo");
    auto& trilha = rastro.AddComponent<engine::TrailRenderer>();
    trilha.time = 0.45f;
    trilha.startWidth = 0.2f;
    trilha.endWidth = 0;
    trilha.startColor = {1, 0.92f, 0.55f, 0.9f};
    trilha.endColor = {1, 1, 1, 0};
    // Trail, star and sparkles share this layer; within it the star (order 2) draws over the
    // sparkles (order 1).
    trilha.SetSortingLayer("Frente");

    engine::GameObject& estrela = rastro.CreateChild("Estrela");
    auto& ponta =
        estrela.AddComponent<engine::SpriteRenderer>("art/inicio/brilho.svg", engine::Vector2{0.34f, 0.34f});
    ponta.color = {1, 0.95f, 0.7f, 1};
    ponta.SetSortingLayer("Frente");
    ponta.sortingOrder = 2;

    auto& brilhos = rastro.AddComponent<engine::ParticleEmitter>();
    brilhos.sprite = "art/inicio/brilho.svg";
    brilhos.SetSortingLayer("Frente");
    brilhos.sortingOrder = 1;
    // Nothing is emitted on load; the emitter is handed to TrailMouse below.
    brilhos.playOnAwake = false;
    brilhos.rateOverTime = 28;
    // At 28 a second, about 17 sparkles are alive at once (28 × 0.6), well under the limit of 40.
    // Raising the rate or the lifetime past that limit would thin the trail.
    brilhos.lifetime = 0.6f;
    brilhos.radius = 0.08f;
    brilhos.startSpeedMin = 0.1f;
    brilhos.startSpeedMax = 0.5f;
    // A full circle, so sparkles leave in every direction; at 0.1 to 0.5 units a second they drift
    // at most 0.3 units.
    brilhos.spread = 360;
    brilhos.startSize = 0.16f;
    brilhos.endSize = 0.04f;
    brilhos.startColor = {1, 0.9f, 0.45f, 1};
    brilhos.endColor = {1, 1, 1, 0};
    brilhos.maxParticles = 40;

    auto& som = rastro.AddComponent<engine::AudioSource>();
    som.clip = cena::Som("brilho.ogg");
    som.loop = true;
    som.volume = 0.35f;

    // Added last because it needs the star, the emitter and the sound made above.
    auto& trail = rastro.AddComponent<TrailMouse>();
    trail.render = &ponta;
    trail.particle = &brilhos;
    trail.audioSource = &som;
}
} // namespace

void MontarCenaInicio(engine::Scene& scene)
{
    engine::GameObject& controle = scene.CreateObject("Inicio");
    controle.AddComponent<TelaComposer>();
    controle.AddComponent<TelaInicio>();
    auto& musica = controle.AddComponent<engine::AudioSource>();
    musica.clip = cena::Som("musica.ogg");
    musica.loop = true;
    musica.playOnAwake = true;

    engine::GameObject& canvas = scene.CreateObject("CanvasInicio");
    canvas.tag = "MainCanvas";
    canvas.AddComponent<engine::Canvas>().sortOrder = 0;

    // The picture behind is the persistent scene's world background, which fits any screen shape.
    MontarRastroDedo(scene);
    // Takes no touches, so the large title does not block what lies behind it.
    cena::Imagem(canvas, "Titulo", "art/inicio/titulo.svg", engine::Vector2{0.5f, 1}, {0, -26}, {700, 248})
        .raycastTarget = false;

    engine::GameObject& jogar = cena::Elemento(canvas, "BotaoJogar", {0.5f, 0}, {0, 60}, {160, 160});
    jogar.AddComponent<engine::Image>("art/ui/botao_jogar.svg").preserveAspect = true;
    cena::PreparaClickBounce(jogar);
    jogar.AddComponent<ClickNextTela>().telaDestino = caminhoCenaZunko;

    // The magazine's page is for adults: its button opens the parental gate, never the page, and shows
    // only when an address is configured.
    engine::GameObject& revista =
        cena::Elemento(canvas, "BotaoRevista", cena::baixoEsquerda, {24, 24}, {112, 112});
    revista.AddComponent<engine::Image>("art/ui/botao_revista.svg").preserveAspect = true;
    cena::PreparaClickBounce(revista);
    revista.AddComponent<ClickNextTela>().telaDestino = caminhoCenaParental;
    // Decided once, when the scene is built; an address set later shows the button only after the
    // scene is built again.
    revista.SetActive(!ClickURL::UrlTrameloHome().empty());

    engine::GameObject& mudo = cena::Elemento(canvas, "BotaoMudo", cena::cimaDireita, {-24, -24}, {112, 112});
    auto& icone = mudo.AddComponent<engine::Image>("art/ui/botao_som.svg");
    icone.preserveAspect = true;
    cena::PreparaClickBounce(mudo);
    auto& mute = mudo.AddComponent<MuteAudios>();
    // The component gets the picture and both sprite paths so it can swap them; iconeOn repeats
    // the sprite the button starts with.
    mute.icone = &icone;
    mute.iconeOn = "art/ui/botao_som.svg";
    mute.iconeOff = "art/ui/botao_mudo.svg";
}

} // namespace zunko
