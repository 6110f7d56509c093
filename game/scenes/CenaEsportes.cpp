#include "game/scenes/CenaEsportes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/Container.h"
#include "game/minigames/Corrida.h"
#include "game/minigames/DestroyRenderer.h"
#include "game/minigames/FabricaObjetos.h"
#include "game/minigames/FlapDog.h"
#include "game/minigames/FundoInfinito.h"
#include "game/minigames/GameClick.h"
#include "game/minigames/Personagem.h"
#include "game/scenes/CenaElementos.h"

#include <memory>
#include <string>
#include <vector>

namespace zunko
{
namespace
{

using engine::Ease;
using engine::Vector2;
using minigames::Container;
using minigames::FabricaObjetos;

// The world: the camera shows 9.6 × 5.4 units; the path's grass top is at y -1.56 and the pet's paws at
// -1.8 (on the grass). The frame's x is the pet's x; the camera stands 2.5 units ahead of it, so the pet runs
// on the left third of the screen and sees what comes.
constexpr float pesNoChao = -1.8f;
constexpr float cameraAFrente = 2.5f;
constexpr Vector2 tamanhoZunko{1.9f, 1.52f};
/// The pet's centre above its paws (the art's paws are at 92.5% of its height).
constexpr float centroZunko = 0.646f;
constexpr float larguraFaixa = 12;

using cena::Filho;
using cena::Sprite;

engine::BoxCollider2D& Gatilho(engine::GameObject& objeto, Vector2 tamanho, Vector2 centro = {})
{
    auto& caixa = objeto.AddComponent<engine::BoxCollider2D>();
    caixa.isTrigger = true;
    caixa.size = tamanho;
    caixa.offset = centro;
    return caixa;
}

/// An endless strip of `pecas` copies of one picture, `passo` apart, from `x0`.
engine::GameObject& Faixa(engine::Scene& scene, const std::string& nome, const std::string& asset,
                          Vector2 tamanho, float x0, float y, const std::vector<float>& posicoes, int ordem,
                          bool continua)
{
    engine::GameObject& faixa = scene.CreateObject(nome);
    for (std::size_t i = 0; i < posicoes.size(); ++i)
    {
        engine::GameObject& peca = Filho(faixa, nome + std::to_string(i + 1), {x0 + posicoes[i], y});
        Sprite(peca, asset, tamanho, "Fundo", ordem);
    }
    faixa.AddComponent<minigames::FundoInfinito>().linhaContinua = continua;
    return faixa;
}

/// Prizes and obstacles are copies of inactive models kept under one object.
engine::GameObject& Modelo(engine::GameObject& modelos, const std::string& nome)
{
    engine::GameObject& m = Filho(modelos, nome);
    m.AddComponent<minigames::DestroyRenderer>().pausaSegundosDestruir = 0.5f;
    m.SetActive(false);
    return m;
}

engine::GameObject& Osso(engine::GameObject& modelos)
{
    engine::GameObject& osso = Modelo(modelos, "Osso");
    Gatilho(osso, {0.7f, 0.5f});
    engine::GameObject& imagem = Filho(osso, "Imagem");
    Sprite(imagem, "esportes/osso.svg", {0.8f, 0.5f}, "Objetos", 8);
    // A gentle float and sway, so the prize reads as something to catch.
    auto flutua = std::make_shared<engine::AnimationClip>("flutua", 1.2f, true);
    flutua->Position("",
                     {{0, {0, 0}, Ease::EASE_IN_OUT}, {0.6f, {0, 0.1f}, Ease::EASE_IN_OUT}, {1.2f, {0, 0}}});
    flutua->Rotation("", {{0, -6, Ease::EASE_IN_OUT}, {0.6f, 6, Ease::EASE_IN_OUT}, {1.2f, -6}});
    imagem.AddComponent<engine::Animator>().AddState("flutua", flutua);
    return osso;
}

engine::GameObject& BonusMoeda(engine::GameObject& modelos)
{
    engine::GameObject& bonus = Filho(modelos, "BonusMoeda");
    engine::GameObject& moeda = Filho(bonus, "Moeda");
    Sprite(moeda, "ui/moeda.svg", {0.7f, 0.7f}, "Frente", 20);
    auto sobe = std::make_shared<engine::AnimationClip>("sobe", 0.9f);
    sobe->Position("", {{0, {0, 0}, Ease::EASE_OUT}, {0.9f, {0, 1.1f}}});
    sobe->Scale("", {{0, {0.5f, 0.5f}, Ease::EASE_OUT}, {0.2f, {1.2f, 1.2f}}, {0.9f, {1, 1}}});
    sobe->Alpha("", {{0, 1}, {0.6f, 1}, {0.9f, 0}});
    moeda.AddComponent<engine::Animator>().AddState("sobe", sobe);
    bonus.SetActive(false);
    return bonus;
}

/// The pet from the side: the root carries the body and the contacts, "Visual" the animations.
engine::GameObject& Zunko(engine::GameObject& frame, Vector2 posicao, bool asas)
{
    engine::GameObject& zunko = Filho(frame, "Zunko", posicao);
    engine::GameObject& visual = Filho(zunko, "Visual");
    engine::GameObject& corpo = Filho(visual, "Corpo");
    if (asas)
    {
        // Mirrored, so the wings rise up and back from the shoulders, clear of the head.
        engine::GameObject& tras = Filho(visual, "AsaTras", {-0.22f, 0.26f});
        tras.GetTransform().SetLocalScale({-1, 1});
        Sprite(tras, "esportes/asa.svg", {0.8f, 0.64f}, "Zunko", 0).pivot = {0.1f, 0.12f};
        Sprite(corpo, "esportes/zunko_lado.svg", tamanhoZunko, "Zunko", 1);
        engine::GameObject& frente = Filho(visual, "AsaFrente", {-0.05f, 0.22f});
        frente.GetTransform().SetLocalScale({-1, 1});
        Sprite(frente, "esportes/asa.svg", {0.9f, 0.72f}, "Zunko", 2).pivot = {0.1f, 0.12f};
    }
    else
        Sprite(corpo, "esportes/zunko_lado.svg", tamanhoZunko, "Zunko", 1);

    auto& corpoFisico = zunko.AddComponent<engine::Rigidbody2D>();
    corpoFisico.constraints.freezeRotation = true;
    // Smaller than the picture: a near miss is a miss.
    auto& area = zunko.AddComponent<engine::BoxCollider2D>();
    area.size = {0.8f, 0.7f};
    area.offset = {0.15f, -0.05f};
    // The jump sound first, the hit sound second.
    zunko.AddComponent<engine::AudioSource>().clip = cena::Som(asas ? "bater_asas.ogg" : "pulo.ogg");
    zunko.AddComponent<engine::AudioSource>().clip = cena::Som("batida.ogg");
    zunko.AddComponent<minigames::Personagem>().iniciaComClique = true;
    return zunko;
}

void AnimadorCorrida(engine::GameObject& visual)
{
    auto corre = std::make_shared<engine::AnimationClip>("corre", 0.32f, true);
    corre->Position("", {{0, {0, 0}, Ease::EASE_OUT}, {0.16f, {0, 0.08f}, Ease::EASE_IN}, {0.32f, {0, 0}}});
    corre->Rotation("", {{0, 2}, {0.16f, -3}, {0.32f, 2}});
    corre->Scale("", {{0, {1.03f, 0.97f}}, {0.16f, {0.98f, 1.03f}}, {0.32f, {1.03f, 0.97f}}});
    auto pulo = std::make_shared<engine::AnimationClip>("pulo", 0.5f);
    pulo->Position("", {{0, {0, 0}}});
    pulo->Rotation("", {{0, 0, Ease::EASE_OUT}, {0.15f, 14, Ease::EASE_IN_OUT}, {0.5f, 0}});
    pulo->Scale("", {{0, {0.9f, 1.1f}, Ease::EASE_OUT}, {0.2f, {1, 1}}, {0.5f, {1, 1}}});
    // Hit: a bonk backwards, then lying dizzy.
    auto caindo = std::make_shared<engine::AnimationClip>("caindo", 0.6f);
    caindo->Position(
        "", {{0, {0, 0}, Ease::EASE_OUT}, {0.25f, {-0.25f, 0.35f}, Ease::EASE_IN}, {0.6f, {-0.35f, -0.2f}}});
    caindo->Rotation("", {{0, 0, Ease::EASE_OUT}, {0.6f, 70}});
    caindo->Scale("", {{0, {1, 1}}});
    auto caido = std::make_shared<engine::AnimationClip>("caido", 1, true);
    caido->Position("", {{0, {-0.35f, -0.2f}}});
    caido->Rotation("", {{0, 70, Ease::EASE_IN_OUT}, {0.5f, 64, Ease::EASE_IN_OUT}, {1, 70}});
    caido->Scale("", {{0, {1, 1}}});

    auto& animator = visual.AddComponent<engine::Animator>();
    animator.AddState("corre", corre);
    animator.AddState("pulo", pulo).ReturnsTo("corre");
    animator.AddState("caindo", caindo).ReturnsTo("caido");
    animator.AddState("caido", caido);
    animator.AddAnyStateTransition("gatilho_pulo", "pulo");
    animator.AddAnyStateTransition("gatilho_caindo", "caindo");
}

void AnimadorFlap(engine::GameObject& visual)
{
    auto voa = std::make_shared<engine::AnimationClip>("voa", 0.36f, true);
    voa->Rotation("AsaFrente", {{0, -12, Ease::EASE_IN_OUT}, {0.18f, 38, Ease::EASE_IN_OUT}, {0.36f, -12}});
    voa->Rotation("AsaTras", {{0, -4, Ease::EASE_IN_OUT}, {0.18f, 42, Ease::EASE_IN_OUT}, {0.36f, -4}});
    voa->Position("",
                  {{0, {0, 0}, Ease::EASE_IN_OUT}, {0.18f, {0, 0.04f}, Ease::EASE_IN_OUT}, {0.36f, {0, 0}}});
    voa->Scale("", {{0, {1, 1}}});
    voa->Rotation("", {{0, 0}});
    for (const char* parte : {"Corpo", "AsaFrente", "AsaTras"})
        voa->Alpha(parte, {{0, 1}});
    // Hit: the pet spins away and fades, as if popping back home.
    auto sumindo = std::make_shared<engine::AnimationClip>("sumindo", 1.0f);
    sumindo->Rotation("", {{0, 0}, {1.0f, -360}});
    sumindo->Scale("",
                   {{0, {1, 1}, Ease::EASE_OUT}, {0.2f, {1.2f, 1.2f}, Ease::EASE_IN}, {1.0f, {0.2f, 0.2f}}});
    for (const char* parte : {"Corpo", "AsaFrente", "AsaTras"})
        sumindo->Alpha(parte, {{0, 1}, {0.5f, 1}, {1.0f, 0}});
    auto sumiu = std::make_shared<engine::AnimationClip>("sumiu", 1, true);
    sumiu->Scale("", {{0, {0.2f, 0.2f}}});
    for (const char* parte : {"Corpo", "AsaFrente", "AsaTras"})
        sumiu->Alpha(parte, {{0, 0}});

    auto& animator = visual.AddComponent<engine::Animator>();
    animator.AddState("voa", voa);
    animator.AddState("sumindo", sumindo).ReturnsTo("sumiu");
    animator.AddState("sumiu", sumiu);
    animator.AddAnyStateTransition("gatilho_sumindo", "sumindo");
}

/// A score at the top centre: the number over its picture and, smaller, the record.
struct Placar
{
    engine::Text* atual = nullptr;
    engine::Text* recorde = nullptr;
};

Placar MontarPlacar(engine::GameObject& canvas, const std::string& icone)
{
    constexpr Vector2 cima{0.5f, 1};
    engine::GameObject& placa = cena::Elemento(canvas, "Placar", cima, {0, -14}, {330, 130});
    auto& fundo = placa.AddComponent<engine::Image>("art/esportes/placa.svg");
    fundo.raycastTarget = false;
    cena::Imagem(placa, "Icone", "art/" + icone, {0, 0.5f}, {18, 8}, {84, 84}).raycastTarget = false;
    auto& atual = cena::Texto(placa, "Atual", "0", 58, {0, 0.5f}, {108, 18}, {210, 70});
    atual.bold = true;
    auto& rotulo = cena::Texto(placa, "RotuloRecorde", "Recorde:", 26, {0, 0.5f}, {108, -36}, {120, 34});
    rotulo.horizontalAlign = engine::Text::HorizontalAlign::RIGHT;
    auto& recorde = cena::Texto(placa, "Recorde", "0", 30, {0, 0.5f}, {232, -36}, {96, 34});
    recorde.bold = true;
    recorde.horizontalAlign = engine::Text::HorizontalAlign::LEFT;
    return {&atual, &recorde};
}

struct Base
{
    MundoEsporte mundo;
    engine::GameObject* frame = nullptr;
    engine::GameObject* modelos = nullptr;
    engine::GameObject* zunko = nullptr;
    engine::GameObject* chao = nullptr;
};

/// Frame, camera place, sky, factories, tap area: what both games share.
Base MontarBase(engine::Scene& scene, Vector2 posicaoZunko, bool asas, float yChao, float alturaChao)
{
    Base b;
    engine::GameObject& modelos = scene.CreateObject("Modelos");
    b.modelos = &modelos;

    engine::GameObject& frame = scene.CreateObject("Container");
    b.frame = &frame;
    engine::GameObject& ponto = Filho(frame, "PontoCamera", {cameraAFrente, 0});
    engine::GameObject& ceu = Filho(ponto, "Ceu");
    Sprite(ceu, "esportes/ceu.svg", {9.6f * 1.5f, 5.4f * 1.5f}, "Fundo", -90);
    // Earth under the path, for windows taller than the world (the path's strip ends at y -3.4).
    engine::GameObject& terra = Filho(ponto, "Terra", {0, -5.2f});
    Sprite(terra, "esportes/terra.svg", {9.6f * 3, 4}, "Fundo", -55);
    engine::GameObject& zunko = Zunko(frame, posicaoZunko, asas);
    b.zunko = &zunko;
    // The ground object travels with the frame, under the pet.
    engine::GameObject& chao = Filho(frame, "ColisorChao", {cameraAFrente, yChao});
    Gatilho(chao, {40, alturaChao});
    b.chao = &chao;

    engine::GameObject& fabricaObstaculos = scene.CreateObject("FabricaObstaculos");
    engine::GameObject& fabricaPremios = scene.CreateObject("FabricaPremios");
    auto& obstaculos = fabricaObstaculos.AddComponent<FabricaObjetos>();
    auto& premios = fabricaPremios.AddComponent<FabricaObjetos>();

    auto& container = frame.AddComponent<Container>();
    container.obstaculos = &obstaculos;
    container.premios = &premios;
    container.pontoCamera = &ponto;

    engine::GameObject& canvas = scene.CreateObject("CanvasEsporte");
    canvas.AddComponent<engine::Canvas>().sortOrder = 10;
    // The tap area is the lowest element: every button and panel above it takes its own presses.
    engine::GameObject& area = cena::Tela(canvas, "AreaToque");
    area.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    auto& toque = area.AddComponent<minigames::GameClick>();
    toque.container = &container;

    b.mundo.container = &container;
    b.mundo.personagem = zunko.GetComponent<minigames::Personagem>();
    b.mundo.obstaculos = &obstaculos;
    b.mundo.premios = &premios;
    b.mundo.toque = &toque;
    b.mundo.canvas = &canvas;
    return b;
}

void LigaJogo(minigames::EsporteRadical& jogo, Base& b)
{
    jogo.container = b.mundo.container;
    jogo.personagem = b.mundo.personagem;
    jogo.animatorPersonagem = b.zunko->Find("Visual")->GetComponent<engine::Animator>();
    jogo.templateBonusMoeda = b.modelos->Find("BonusMoeda");
    jogo.somNovoRecorde = cena::Som("novo_recorde.ogg");
    jogo.GetGameObject().AddComponent<engine::AudioSource>();
    b.mundo.jogo = &jogo;
}

std::vector<engine::Handle<engine::GameObject>> Handles(std::initializer_list<engine::GameObject*> objetos)
{
    std::vector<engine::Handle<engine::GameObject>> h;
    for (engine::GameObject* o : objetos)
        h.emplace_back(o);
    return h;
}

} // namespace

MundoEsporte MontarMundoCorrida(engine::Scene& scene)
{
    // Scenery first, so it draws under the items.
    const float x0 = cameraAFrente - 4.8f - 0.5f;
    auto& nuvens =
        Faixa(scene, "Nuvens", "esportes/nuvem.svg", {2.2f, 1.1f}, x0, 1.7f, {1.5f, 5.5f, 10.5f}, -80, false);
    auto& morros = Faixa(scene, "Morros", "esportes/morros.svg", {larguraFaixa, 2.81f}, x0 + larguraFaixa / 2,
                         -0.65f, {0, larguraFaixa}, -70, true);
    auto& arbustos = Faixa(scene, "Arbustos", "esportes/arbusto.svg", {1.7f, 1.0f}, x0, -1.2f,
                           {1.0f, 4.2f, 8.6f, 11.4f}, -60, false);
    auto& chao = Faixa(scene, "Chao", "esportes/chao.svg", {larguraFaixa, 1.875f}, x0 + larguraFaixa / 2,
                       -2.5f, {0, larguraFaixa}, -50, true);

    // The pet walks in from beyond the left edge to its place at the frame's x.
    Base b = MontarBase(scene, {-3.6f, pesNoChao + centroZunko}, false, -3.6f, 0.4f);
    AnimadorCorrida(*b.zunko->Find("Visual"));
    b.mundo.container->cenario = Handles({&nuvens, &morros, &arbustos, &chao});

    // Obstacles stand on the path: each model's root is at paw height, its picture above it.
    auto obstaculo = [&](const std::string& nome, const std::string& asset, Vector2 tamanho, Vector2 caixa)
    {
        engine::GameObject& m = Modelo(*b.modelos, nome);
        Gatilho(m, caixa, {0, caixa.y / 2});
        engine::GameObject& imagem = Filho(m, "Imagem", {0, tamanho.y / 2 - 0.08f});
        Sprite(imagem, "esportes/" + asset, tamanho, "Objetos", 5);
        return &m;
    };
    engine::GameObject* poca = obstaculo("Poca", "poca.svg", {1.5f, 0.5f}, {0.8f, 0.15f});
    engine::GameObject* tronco = obstaculo("Tronco", "tronco.svg", {1.3f, 0.71f}, {0.8f, 0.4f});
    engine::GameObject* cerca = obstaculo("Cerca", "cerca.svg", {1.1f, 0.99f}, {0.6f, 0.6f});
    engine::GameObject& osso = Osso(*b.modelos);
    BonusMoeda(*b.modelos);

    FabricaObjetos& obstaculos = *b.mundo.obstaculos;
    obstaculos.maxItensVivosAoMesmoTempo = 4;
    obstaculos.valorMinimoCriarGO = 8;
    obstaculos.valorMaximoCriarGO = 13;
    obstaculos.posicoesYCriarObjeto = {pesNoChao};
    obstaculos.posicoesZCriarObjeto = {0};
    obstaculos.templatesGOs = Handles({poca, tronco, cerca});
    FabricaObjetos& premios = *b.mundo.premios;
    premios.maxItensVivosAoMesmoTempo = 4;
    // About one bone every two seconds: a minute of play pays for a treat, not for the shop.
    premios.valorMinimoCriarGO = 6;
    premios.valorMaximoCriarGO = 10;
    // On the path (run into it), one jump up, a high (or double) jump up.
    premios.posicoesYCriarObjeto = {-1.25f, -0.35f, 0.45f};
    premios.posicoesZCriarObjeto = {0};
    premios.templatesGOs = Handles({&osso});
    // The first bone comes a little after the first obstacle instead of on top of it.
    premios.distanciaCriarObstaculo = 4;

    engine::GameObject& objetoJogo = scene.CreateObject("Corrida");
    auto& corrida = objetoJogo.AddComponent<minigames::Corrida>();
    LigaJogo(corrida, b);
    // For a five-year-old: a slow start that takes about 100 s to reach the top speed, and a high, slow jump
    // (1.8 units, 1.2 s in the air) that clears the fence for a whole second.
    corrida.velocidadeInicio = 3;
    corrida.velocidadeMaxima = 6;
    corrida.aumentaVelocidade = 0.0005f;
    corrida.forcaPulo = 5.9f;
    corrida.maxCliquesPulo = 2;
    corrida.xIniciaCorrida = 0;
    corrida.velocidadeAnda = 2.6f;
    corrida.tempoEsperaIniciaCorrida = 1;
    b.mundo.personagem->GetGameObject().GetComponent<engine::Rigidbody2D>()->gravityScale = 1.0f;
    const Placar placar = MontarPlacar(*b.mundo.canvas, "esportes/osso.svg");
    corrida.metrosAtual = placar.atual;
    corrida.metrosRecorde = placar.recorde;
    return b.mundo;
}

MundoEsporte MontarMundoFlipDog(engine::Scene& scene)
{
    const float x0 = cameraAFrente - 4.8f - 0.5f;
    auto& nuvens = Faixa(scene, "Nuvens", "esportes/nuvem.svg", {2.4f, 1.2f}, x0, 1.2f,
                         {1.0f, 4.4f, 7.6f, 11.8f}, -80, false);
    auto& morros = Faixa(scene, "Morros", "esportes/morros.svg", {larguraFaixa, 2.81f}, x0 + larguraFaixa / 2,
                         -0.9f, {0, larguraFaixa}, -70, true);
    auto& chao = Faixa(scene, "Chao", "esportes/chao.svg", {larguraFaixa, 1.875f}, x0 + larguraFaixa / 2,
                       -2.6f, {0, larguraFaixa}, -40, true);

    // The pet hovers mid-screen until the first tap; touching the grass ends the game.
    Base b = MontarBase(scene, {0, 0.3f}, true, -2.3f, 1.0f);
    AnimadorFlap(*b.zunko->Find("Visual"));
    b.mundo.container->cenario = Handles({&nuvens, &morros, &chao});
    b.mundo.container->reposicionaPremioSeguirObstaculo = true;

    // A pair of poles with a wide gap; the model's root is the gap's centre.
    constexpr float vao = 2.7f;
    constexpr Vector2 tamanhoPoste{1.0f, 4.0f};
    engine::GameObject& postes = Modelo(*b.modelos, "Postes");
    engine::GameObject& baixo = Filho(postes, "PosteBaixo", {0, -vao / 2 - tamanhoPoste.y / 2});
    Sprite(baixo, "esportes/poste.svg", tamanhoPoste, "Objetos", 5);
    engine::GameObject& cima = Filho(postes, "PosteCima", {0, vao / 2 + tamanhoPoste.y / 2});
    cima.GetTransform().SetLocalScale({1, -1});
    Sprite(cima, "esportes/poste.svg", tamanhoPoste, "Objetos", 5);
    // The poles' boxes are a little narrower than the pictures (the leafy tops overhang).
    Gatilho(postes, {0.45f, tamanhoPoste.y}, {0, -vao / 2 - tamanhoPoste.y / 2});
    Gatilho(postes, {0.45f, tamanhoPoste.y}, {0, vao / 2 + tamanhoPoste.y / 2});
    engine::GameObject& osso = Osso(*b.modelos);
    BonusMoeda(*b.modelos);

    FabricaObjetos& obstaculos = *b.mundo.obstaculos;
    obstaculos.maxItensVivosAoMesmoTempo = 4;
    obstaculos.valorMinimoCriarGO = 6.5f;
    obstaculos.valorMaximoCriarGO = 8.5f;
    obstaculos.posicoesYCriarObjeto = {-0.4f, 0, 0.4f, 0.8f};
    obstaculos.posicoesZCriarObjeto = {0};
    obstaculos.templatesGOs = Handles({&postes});
    FabricaObjetos& premios = *b.mundo.premios;
    premios.maxItensVivosAoMesmoTempo = 3;
    // Prizes take the height of the nearest poles: they sit in the gaps.
    premios.valorMinimoCriarGO = 6.5f;
    premios.valorMaximoCriarGO = 8.5f;
    premios.posicoesYCriarObjeto = {0};
    premios.posicoesZCriarObjeto = {0};
    premios.templatesGOs = Handles({&osso});

    engine::GameObject& objetoJogo = scene.CreateObject("FlapDog");
    auto& flap = objetoJogo.AddComponent<minigames::FlapDog>();
    LigaJogo(flap, b);
    flap.velocidadeInicio = 2.2f;
    flap.velocidadeMaxima = 3.4f;
    flap.aumentaVelocidade = 0.0002f;
    flap.forcaPulo = 3.6f;
    // The jump count never resets in flight: this bounds the flaps of a whole game.
    flap.maxCliquesPulo = 1000000;
    flap.xIniciaCorrida = 0;
    flap.velocidadeAnda = 0;
    flap.tempoEsperaIniciaCorrida = 0;
    b.mundo.personagem->GetGameObject().GetComponent<engine::Rigidbody2D>()->gravityScale = 0.7f;
    const Placar placar = MontarPlacar(*b.mundo.canvas, "esportes/poste.svg");
    flap.obstaculosAtual = placar.atual;
    flap.obstaculosRecorde = placar.recorde;
    return b.mundo;
}

} // namespace zunko
