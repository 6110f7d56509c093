#include "game/scenes/CenaBackgrounds.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/TelaAmbientesResources.h"
#include "game/scenes/Camadas.h"
#include "game/scenes/CenaElementos.h"
#include "game/screens/AmbienteManager.h"
#include "game/screens/AmbienteSeletor.h"
#include "game/screens/BackgroundAmbiente.h"
#include "game/screens/BackgroundManager.h"
#include "game/shop/ItemMovimento.h"
#include "game/shop/ItensSeletor.h"
#include "game/ui/Balancar.h"
#include "game/ui/BotaoSeletor.h"
#include "game/ui/SpeedRandom.h"
#include "game/ui/SpriteRandom.h"
#include "game/ui/Util.h"

#include <array>

namespace zunko
{
namespace
{

/// One background in strip units: 9.6 × 5.4 world units once the strip's parent scale applies.
constexpr float larguraFundo = 180.18f;
constexpr float alturaFundo = larguraFundo * 5.4f / 9.6f;
/// The art reaches this far past each side and past the top and bottom (world units 1.8 and 1.2): enough
/// for screens from 5:4 to 21:9 around the 16:9 design.
constexpr float sangriaX = larguraFundo * 1.8f / 9.6f;
constexpr float sangriaY = larguraFundo * 1.2f / 9.6f;
/// Neighbours sit past the current background's extended sides, so none shows on a wide screen.
constexpr float distanciaFundos = larguraFundo + 2 * sangriaX;

/// The carousel canvas's object sits far from the world: UI objects' transforms are offsets in reference
/// pixels, so their trigger areas must live where no world collider is.
constexpr engine::Vector2 origemColisoresUI{0, 100000};

struct Fundo
{
    Ambiente ambiente;
    const char* nome;
    const char* arte;
    const char* som;
    float x;
};

constexpr std::array<Fundo, 3> fundos{
    Fundo{Ambiente::QUINTAL, "Quintal", "art/quintal/fundo_quintal.svg", "ambiente_quintal.ogg", 0},
    Fundo{Ambiente::COZINHA, "Cozinha", "art/cozinha/fundo_cozinha.svg", "ambiente_cozinha.ogg",
          distanciaFundos},
    Fundo{Ambiente::PETSHOP, "PetShop", "art/petshop/fundo_petshop.svg", "ambiente_petshop.ogg",
          -distanciaFundos},
};

engine::AudioSource& Fonte(engine::GameObject& objeto, const std::string& som, float volume, bool loop,
                           bool playOnAwake)
{
    auto& fonte = objeto.AddComponent<engine::AudioSource>();
    fonte.clip = cena::Som(som);
    fonte.volume = volume;
    fonte.loop = loop;
    fonte.playOnAwake = playOnAwake;
    return fonte;
}

/// Backyard clouds drifting to and fro at their own random speeds, some mirrored; positions in design
/// pixels of the 1280 × 720 picture (y down) and a size factor.
void MontarNuvens(engine::GameObject& quintal)
{
    struct Nuvem
    {
        float x, y, escala;
    };
    constexpr float unidade = larguraFundo / 1280; // strip units per design pixel
    engine::GameObject& ceu = quintal.CreateChild("Nuvens");
    for (const Nuvem& n : {Nuvem{210, 110, 1}, Nuvem{640, 72, 0.8f}, Nuvem{930, 160, 0.65f}})
    {
        engine::GameObject& nuvem = ceu.CreateChild("Nuvem");
        const engine::Vector2 p{(n.x - 640) * unidade, (360 - n.y) * unidade};
        nuvem.GetTransform().SetLocalPosition(p);
        auto& sprite = nuvem.AddComponent<engine::SpriteRenderer>(
            "art/quintal/nuvem.svg", engine::Vector2{200 * n.escala * unidade, 110 * n.escala * unidade});
        sprite.SetSortingLayer("Fundo");
        sprite.sortingOrder = 1;
        auto vai = std::make_shared<engine::AnimationClip>("deriva", 24.0f, true);
        const float d = 40 * unidade;
        vai->Position("", {{0, {p.x, p.y}, engine::Ease::EASE_IN_OUT},
                           {12, {p.x + d, p.y}, engine::Ease::EASE_IN_OUT},
                           {24, {p.x, p.y}}});
        nuvem.AddComponent<engine::Animator>().AddState("deriva", vai);
    }
    auto& velocidade = ceu.AddComponent<SpeedRandom>();
    velocidade.parentControl = true;
    velocidade.min = 0.5f;
    velocidade.max = 1.5f;
    auto& espelho = ceu.AddComponent<FlipSpriteRenderer>();
    espelho.parentControl = true;
    espelho.changeFlipX = true;
}

/// Scenery that looks like it could be touched answers a tap: the kitchen's bowls and the pet shop's tub are
/// their own pictures over the background (its painting keeps their mat and shadows) and rock with a boing.
void MontarCenarioTocavel(engine::GameObject& fundo, Ambiente ambiente)
{
    struct Peca
    {
        Ambiente ambiente;
        const char* nome;
        const char* arte;
        /// The picture's box on the 1280 × 720 design, pixels, y down (its viewBox).
        float x, y, largura, altura;
        float angulo;
    };
    constexpr float unidade = larguraFundo / 1280; // strip units per design pixel
    for (const Peca& p :
         {Peca{Ambiente::COZINHA, "TigelaRacao", "art/cozinha/tigela_racao.svg", 920, 582, 140, 76, 9},
          Peca{Ambiente::COZINHA, "TigelaAgua", "art/cozinha/tigela_agua.svg", 1060, 588, 130, 68, 9},
          Peca{Ambiente::PETSHOP, "Banheira", "art/petshop/banheira.svg", 870, 310, 400, 296, 3}})
    {
        if (p.ambiente != ambiente)
            continue;
        // The object stands at the picture's foot, so it rocks on its base.
        engine::GameObject& base = fundo.CreateChild(p.nome);
        base.GetTransform().SetLocalPosition(
            {(p.x + p.largura / 2 - 640) * unidade, (360 - (p.y + p.altura)) * unidade});
        const engine::Vector2 tamanho{p.largura * unidade, p.altura * unidade};
        // On the object itself, hung from its foot: it gives the tap area its drawing order too.
        auto& sprite = base.AddComponent<engine::SpriteRenderer>(p.arte, tamanho);
        sprite.pivot = {0.5f, 0};
        sprite.SetSortingLayer("Fundo");
        sprite.sortingOrder = 1;
        auto& area = base.AddComponent<engine::BoxCollider2D>();
        area.size = tamanho;
        area.offset = {0, tamanho.y / 2};
        base.AddComponent<Balancar>().angulo = p.angulo;
        Fonte(base, "boing.ogg", 1, false, false);
    }
}

BackgroundManager& MontarFaixa(engine::Scene& scene)
{
    engine::GameObject& raiz = scene.CreateObject("Fundos");
    raiz.GetTransform().SetLocalScale({9.6f / larguraFundo, 9.6f / larguraFundo});
    engine::GameObject& faixa = raiz.CreateChild("Faixa");
    auto& manager = faixa.AddComponent<BackgroundManager>();
    manager.distancia = distanciaFundos;
    Fonte(faixa, "ambiente_quintal.ogg", 0.6f, true, false);
    Fonte(faixa, "dormindo.ogg", 0.6f, true, true);
    // Music only when the main camera brings none.
    Fonte(faixa, "musica.ogg", 0.45f, true, false);
    for (const Fundo& f : fundos)
    {
        engine::GameObject& fundo = faixa.CreateChild(f.nome);
        fundo.GetTransform().SetLocalPosition({f.x, 0});
        auto& sprite =
            fundo.AddComponent<engine::SpriteRenderer>(f.arte, engine::Vector2{larguraFundo, alturaFundo});
        sprite.sortingLayer = CamadaFundo;
        sprite.bleed = {sangriaX, sangriaY};
        // The backyard's fence posts stand 1 % inside its sides: its sky and hedge between them go on
        // instead.
        if (f.ambiente == Ambiente::QUINTAL)
            sprite.bleedInset = {0.004f, 0.01f};
        if (f.ambiente == Ambiente::QUINTAL)
            MontarNuvens(fundo);
        MontarCenarioTocavel(fundo, f.ambiente);
        auto& ambiente = fundo.AddComponent<BackgroundAmbiente>();
        ambiente.id_fundo = f.ambiente;
        ambiente.audioClipFundo = cena::Som(f.som);
        manager.fundosJogo.push_back(&ambiente);
    }
    return manager;
}

BotaoSeletor& Seta(engine::GameObject& pai, const std::string& nome, const std::string& arte,
                   engine::Vector2 ancora, engine::Vector2 posicao, float lado, SeletorCarrossel& seletor,
                   int direcao)
{
    auto& imagem = cena::Imagem(pai, nome, arte, ancora, posicao, {lado, lado});
    auto& botao = imagem.GetGameObject().AddComponent<BotaoSeletor>();
    botao.seletor = &seletor;
    botao.direcao = direcao;
    return botao;
}

AmbienteSeletor& MontarSeletorAmbiente(engine::GameObject& canvas)
{
    engine::GameObject& objeto = cena::Tela(canvas, "AmbienteSeletor");
    auto& seletor = objeto.AddComponent<AmbienteSeletor>();
    Fonte(objeto, "seletor.ogg", 1, false, false);
    Seta(objeto, "SetaEsquerda", "art/ui/seta_esquerda.svg", cena::esquerda, {24, 0}, 120, seletor, -1);
    Seta(objeto, "SetaDireita", "art/ui/seta_direita.svg", {1, 0.5f}, {-24, 0}, 120, seletor, 1);
    return seletor;
}

ItensSeletor& MontarCarrossel(engine::GameObject& canvas)
{
    // The tray sits at the lower left, clear of the pet in the middle of the floor.
    auto& bandeja = cena::Imagem(canvas, "Carrossel", "art/ui/carrossel_fundo.svg", cena::baixoEsquerda,
                                 {24, 24}, {440, 220});
    engine::GameObject& objeto = bandeja.GetGameObject();
    auto& seletor = objeto.AddComponent<ItensSeletor>();
    seletor.sacolaVazia = "art/ui/sacola_vazia.svg";
    Fonte(objeto, "carrossel.ogg", 1, false, false);

    // The item well is 7 px above the tray's centre; the area's trigger is centred on the tray.
    auto& area = objeto.AddComponent<engine::BoxCollider2D>();
    area.size = {440, 220};
    area.offset = {0, -7};
    area.isTrigger = true;

    auto& imagem = cena::Imagem(objeto, "Item", "", cena::centro, {0, 7}, {160, 160});
    engine::GameObject& item = imagem.GetGameObject();
    auto& movimento = item.AddComponent<ItemMovimento>();
    movimento.controller = &seletor;
    Fonte(item, "item_aceito.ogg", 1, false, false);
    seletor.imageSelector = &imagem;
    seletor.itemMovimento = &movimento;

    auto& badge = cena::Imagem(objeto, "Contador", "art/ui/contador.svg", cena::centro, {70, 72}, {56, 56});
    badge.raycastTarget = false;
    auto& quantidade = cena::Texto(badge.GetGameObject(), "Quantidade", "0", 30, cena::centro, {0, 1},
                                   {56, 56}, engine::Color::White());
    quantidade.bold = true;
    seletor.quantDisponivel = &quantidade;

    Seta(objeto, "SetaEsquerda", "art/ui/seta_carrossel_esquerda.svg", cena::centro, {-160, 15}, 72, seletor,
         -1);
    Seta(objeto, "SetaDireita", "art/ui/seta_carrossel_direita.svg", cena::centro, {160, 15}, 72, seletor, 1);
    return seletor;
}

} // namespace

void AdicionaResources(engine::GameObject& objeto)
{
    auto& resources = objeto.AddComponent<TelaAmbientesResources>();
    for (const char* nome : {"agua", "cenoura", "brocolis", "biscoito", "maca", "banana", "racao", "saude_p",
                             "saude_g", "energia_p", "energia_g"})
        resources.spriteItens.push_back(std::string("art/itens/") + nome + ".svg");
    // Backyard green, kitchen coral, pet-shop blue.
    resources.coresCategorias = {Util::HexToColor("5cbf4a"), Util::HexToColor("f26b5b"),
                                 Util::HexToColor("4fb3e8")};
    // Affordable, not affordable, inactive.
    resources.corStatusItem = {Util::HexToColor("2e9e3e"), Util::HexToColor("d84a3a"),
                               Util::HexToColor("9a9a9a")};
    resources.audioComidaAceita = cena::Som("item_aceito.ogg");
    resources.audioComidaNegada = cena::Som("item_negado.ogg");
}

void MontarCenaBackgrounds(engine::Scene& scene)
{
    AdicionaResources(scene.CreateObject("Resources"));

    MontarFaixa(scene);

    engine::GameObject& canvasObjeto = scene.CreateObject("CanvasAmbientes");
    canvasObjeto.GetTransform().SetLocalPosition(origemColisoresUI);
    canvasObjeto.AddComponent<engine::Canvas>().sortOrder = 5;
    AmbienteSeletor& ambienteSeletor = MontarSeletorAmbiente(canvasObjeto);
    ItensSeletor& itensSeletor = MontarCarrossel(canvasObjeto);
    // Kitchen → pet shop is the right arrow (backyard, kitchen, pet shop).
    itensSeletor.setaPetShop = ambienteSeletor.GetGameObject().Find("SetaDireita");

    engine::GameObject& canvasTransicao = scene.CreateObject("CanvasTransicao");
    canvasTransicao.AddComponent<engine::Canvas>().sortOrder = 35;
    engine::GameObject& transicao = cena::Tela(canvasTransicao, "Transicao");
    auto& overlay = transicao.AddComponent<engine::Image>("art/ui/transicao.svg");
    overlay.raycastTarget = true;
    transicao.SetActive(false);

    engine::GameObject& objeto = scene.CreateObject("AmbienteManager");
    auto& manager = objeto.AddComponent<AmbienteManager>();
    manager.dormindoScene = "Dormindo";
    manager.ambienteSeletor = &ambienteSeletor;
    manager.itensSeletor = &itensSeletor;
    manager.transicao = &transicao;
}

void RegistrarCenaBackgrounds(engine::SceneCatalogue& catalogue)
{
    catalogue.Register(nomeCenaBackgrounds, caminhoCenaBackgrounds, &MontarCenaBackgrounds);
}

} // namespace zunko
