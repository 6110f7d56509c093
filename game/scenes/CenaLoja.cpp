#include "game/scenes/CenaLoja.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/CenaElementos.h"
#include "game/shop/BotaoLoja.h"
#include "game/shop/FestaCompra.h"
#include "game/shop/IconeCategoria.h"
#include "game/shop/ItemLojaConsumivel.h"
#include "game/shop/ItemLojaPermanente.h"
#include "game/shop/ListaHorizontal.h"
#include "game/shop/LojaManager.h"
#include "game/shop/PropriedadeItem.h"
#include "game/shop/ScrollRect.h"
#include "game/shop/SetaLista.h"
#include "game/ui/FadeBlur.h"

#include <array>

namespace zunko
{

namespace
{
constexpr int ordemLoja = 30;
/// Four tiles fill the list's width. The texts are at least 19 reference pixels, so at least 16 px on a
/// 1024 × 768 screen; names and descriptions may take two lines.
constexpr engine::Vector2 tamanhoTile{240, 330};
/// The shop's canvas is laid out on a slightly narrower reference than the other screens': the panel
/// fills a 4:3 screen's width instead of leaving a margin made for 16:9.
constexpr engine::Vector2 referenciaLoja{1160, 720};
const engine::Color creme{1, 0.957f, 0.863f, 1};

/// The pieces every tile has: card, name, price and the button. Positions are from the card's centre.
struct PartesTile
{
    engine::GameObject* tile;
    engine::Text* nome;
    engine::Text* txtPreco;
    engine::Text* preco;
    engine::GameObject* areaPreco;
    BotaoLoja* botao;
};

PartesTile MontarTile(engine::GameObject& modelos, const std::string& nome)
{
    PartesTile p{};
    engine::GameObject& tile = cena::Elemento(modelos, nome, cena::esquerda, {0, 0}, tamanhoTile);
    tile.AddComponent<engine::Image>("art/ui/tile_loja.svg");
    tile.AddComponent<engine::CanvasGroup>();
    p.tile = &tile;
    p.nome = &cena::Texto(tile, "Nome", "", 19, cena::centro, {0, 10}, {230, 46});
    p.nome->lineSpacing = 0.85f;
    p.nome->bold = true;

    engine::GameObject& area = cena::Elemento(tile, "Comprar", cena::centro, {0, -76}, {220, 28});
    p.areaPreco = &area;
    p.txtPreco = &cena::Texto(area, "TxtPreco", "Preço:", 19, cena::centro, {-40, 0}, {80, 28});
    p.preco = &cena::Texto(area, "Preco", "", 21, cena::centro, {22, 0}, {48, 28});
    p.preco->bold = true;
    cena::Imagem(area, "moeda", "art/ui/moeda.svg", cena::centro, {62, 0}, {28, 28}).raycastTarget = false;

    engine::GameObject& botao = cena::Elemento(tile, "Botao", cena::centro, {0, -126}, {184, 62});
    auto& fundoBotao = botao.AddComponent<engine::Image>("art/ui/botao_retangulo.svg");
    auto& texto = cena::Texto(botao, "Texto", "Comprar", 22, cena::centro, {0, 3}, {166, 36}, cena::branco);
    texto.bold = true;
    texto.outlineWidth = 2;
    texto.outlineColor = {0.353f, 0.227f, 0.161f, 1};
    cena::PreparaClickBounce(botao);
    auto& botaoLoja = botao.AddComponent<BotaoLoja>();
    botaoLoja.textoBotao = &texto;
    botaoLoja.fundoBotao = &fundoBotao;
    p.botao = &botaoLoja;
    return p;
}

engine::GameObject& MontarModeloConsumivel(engine::GameObject& modelos)
{
    PartesTile p = MontarTile(modelos, "ItemConsumivel");
    engine::GameObject& tile = *p.tile;
    auto& fundoIcone =
        cena::Imagem(tile, "FundoIcone", "art/ui/fundo_icone.svg", cena::centro, {0, 94}, {116, 116});
    fundoIcone.raycastTarget = false;
    engine::GameObject& icone = cena::Elemento(tile, "Icone", cena::centro, {0, 94}, {256, 256});
    auto& imagem = icone.AddComponent<engine::Image>();
    imagem.preserveAspect = true;
    imagem.raycastTarget = false;
    // The picture keeps its own size (256 px); the tile shows it at 105 px.
    icone.GetTransform().SetLocalScale({0.41f, 0.41f});
    auto& descricao = cena::Texto(tile, "Descricao", "", 19, cena::centro, {0, -34}, {212, 44});
    descricao.lineSpacing = 0.85f;
    cena::Imagem(tile, "Contador", "art/ui/contador.svg", cena::centro, {74, 138}, {44, 44}).raycastTarget =
        false;
    auto& estoque = cena::Texto(tile, "Estoque", "0", 20, cena::centro, {74, 138}, {44, 44}, cena::branco);
    estoque.bold = true;

    auto& item = tile.AddComponent<ItemLojaConsumivel>();
    item.nomeItem = p.nome;
    item.preco = p.preco;
    item.txtPreco = p.txtPreco;
    item.botao = p.botao;
    item.descricao = &descricao;
    item.estoque = &estoque;
    item.fundoIcone = &fundoIcone;
    item.imagemIcone = &imagem;
    // The card draws under its children: move the picture pieces behind the texts and button.
    tile.Find("FundoIcone")->SetSiblingIndex(0);
    tile.Find("Icone")->SetSiblingIndex(1);
    return tile;
}

engine::GameObject& Desenho(engine::GameObject& tile, const std::string& nome, const std::string& sprite)
{
    engine::GameObject& o = cena::Elemento(tile, nome, cena::centro, {0, 94}, {108, 108});
    auto& imagem = o.AddComponent<engine::Image>(sprite);
    imagem.preserveAspect = true;
    imagem.raycastTarget = false;
    o.AddComponent<PropriedadeItem>().imagePropriedade = &imagem;
    o.SetActive(false);
    return o;
}

engine::GameObject& MontarModeloPermanente(engine::GameObject& modelos)
{
    PartesTile p = MontarTile(modelos, "ItemPermanente");
    engine::GameObject& tile = *p.tile;
    auto& fundo =
        cena::Imagem(tile, "FundoIcone", "art/ui/fundo_icone.svg", cena::centro, {0, 94}, {116, 116});
    fundo.color = creme;
    fundo.raycastTarget = false;
    engine::GameObject& casinha = Desenho(tile, "Casinha", "art/itens/casa_icone.svg");
    engine::GameObject& coleira = Desenho(tile, "Coleira", "art/itens/coleira_icone.svg");
    tile.Find("FundoIcone")->SetSiblingIndex(0);

    // Over the button while the cosmetic is in use: pressing there does nothing.
    engine::GameObject& emUso = cena::Elemento(tile, "EmUso", cena::centro, {0, -108}, {210, 96});
    auto& cobre = emUso.AddComponent<engine::Image>("art/ui/botao_retangulo.svg");
    cobre.color = creme;
    cena::Imagem(emUso, "Marca", "art/ui/em_uso.svg", cena::centro, {-58, 0}, {56, 56}).raycastTarget = false;
    cena::Texto(emUso, "Texto", "Em uso", 24, cena::centro, {24, 0}, {120, 40}, {0.15f, 0.55f, 0.22f, 1})
        .bold = true;
    emUso.SetActive(false);

    auto& item = tile.AddComponent<ItemLojaPermanente>();
    item.nomeItem = p.nome;
    item.preco = p.preco;
    item.txtPreco = p.txtPreco;
    item.botao = p.botao;
    item.iconeCasinha = &casinha;
    item.iconeColeira = &coleira;
    item.iconeComprar = p.areaPreco;
    item.iconeEmUso = &emUso;
    return tile;
}

engine::GameObject& MontarModeloCategoria(engine::GameObject& modelos)
{
    // As wide as a tile, so the list keeps one step between rest points; the ribbon reaches into the gaps.
    engine::GameObject& cabecalho =
        cena::Elemento(modelos, "IconeCategoria", cena::esquerda, {0, 0}, {tamanhoTile.x, 300});
    cabecalho.AddComponent<engine::CanvasGroup>();
    auto& fundo =
        cena::Imagem(cabecalho, "Fundo", "art/ui/titulo_secao.svg", cena::centro, {0, 20}, {280, 80});
    fundo.raycastTarget = false;
    auto& texto = cena::Texto(cabecalho, "Texto", "", 26, cena::centro, {0, 24}, {256, 48}, cena::branco);
    texto.bold = true;
    texto.outlineWidth = 2;
    texto.outlineColor = {0.353f, 0.227f, 0.161f, 1};
    auto& icone = cabecalho.AddComponent<IconeCategoria>();
    icone.fundo = &fundo;
    icone.text = &texto;
    return cabecalho;
}

std::shared_ptr<engine::AnimationClip> Clip(const std::string& nome, float duracao)
{
    return std::make_shared<engine::AnimationClip>(nome, duracao);
}
} // namespace

void MontarCenaLoja(engine::Scene& scene)
{
    engine::GameObject& canvas = scene.CreateObject("CanvasLoja");
    auto& tela = canvas.AddComponent<engine::Canvas>();
    tela.sortOrder = ordemLoja;
    tela.referenceResolution = referenciaLoja;

    // Dims the screen below and keeps touches from reaching it.
    engine::GameObject& bloqueio = cena::Tela(canvas, "Bloqueio");
    bloqueio.AddComponent<engine::Image>().color = {0.1f, 0.07f, 0.05f, 0.45f};
    // The world behind goes softly out of focus while the shop is open.
    auto& desfoque = bloqueio.AddComponent<FadeBlur>();
    desfoque.maxBlur = 2;
    desfoque.speedFade = 0.12f;
    bloqueio.AddComponent<FadeBlurAoAbrir>();

    engine::GameObject& painel = cena::Elemento(canvas, "Painel", cena::centro, {0, -24}, {1120, 600});
    painel.AddComponent<engine::Image>("art/ui/painel_loja.svg");
    // The leave animation is the first clip: the back button waits for its length.
    auto saindo = Clip("saindo", 0.35f);
    saindo->Scale("", {{0, {1, 1}}, {0.35f, {0.2f, 0.2f}, engine::Ease::EASE_IN}})
        .Position("", {{0, {0, 0}}, {0.35f, {0, -500}, engine::Ease::EASE_IN}});
    auto entrando = Clip("entrando", 0.3f);
    entrando->Scale("", {{0, {0.6f, 0.6f}}, {0.3f, {1, 1}, engine::Ease::EASE_OUT}});
    auto& animator = painel.AddComponent<engine::Animator>();
    animator.AddState("saindo", saindo);
    animator.AddState("entrando", entrando).ReturnsTo("aberta");
    animator.AddState("aberta", Clip("aberta", 0.1f));
    animator.SetDefaultState("entrando");
    animator.AddAnyStateTransition(LojaManager::gatilhoSaindo, "saindo");

    // Exactly four tiles wide, so a row of tiles at rest fills it with no gap at either end; the first
    // child rests at the content's origin.
    engine::GameObject& lista = cena::Elemento(painel, "Lista", cena::centro, {0, -40}, {1020, 460});
    lista.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    auto& scroll = lista.AddComponent<ScrollRect>();
    engine::GameObject& conteudo = cena::Elemento(lista, "Conteudo", cena::esquerda, {0, 0}, {100, 460});
    conteudo.tag = ScrollRect::tagConteudo;
    conteudo.AddComponent<ListaHorizontal>().margem = 0;
    scroll.boxChild = &conteudo;

    // Arrows on the panel's sides while more of the list lies that way: on its border, inside its outline,
    // so no window shape cuts them off.
    for (int direcao : {-1, 1})
    {
        engine::GameObject& seta =
            cena::Elemento(painel, direcao < 0 ? "SetaEsquerda" : "SetaDireita", cena::centro,
                           {static_cast<float>(direcao) * 526, -40}, {68, 68});
        seta.AddComponent<engine::CanvasGroup>().alpha = 0;
        auto& imagem = seta.AddComponent<engine::Image>(direcao < 0 ? "art/ui/seta_carrossel_esquerda.svg"
                                                                    : "art/ui/seta_carrossel_direita.svg");
        imagem.preserveAspect = true;
        seta.AddComponent<engine::AudioSource>().clip = cena::Som("click.ogg");
        auto& controle = seta.AddComponent<SetaLista>();
        controle.lista = &scroll;
        controle.direcao = direcao;
    }

    engine::GameObject& modelos = cena::Tela(canvas, "Modelos");
    engine::GameObject& categoria = MontarModeloCategoria(modelos);
    engine::GameObject& consumivel = MontarModeloConsumivel(modelos);
    engine::GameObject& permanente = MontarModeloPermanente(modelos);
    modelos.SetActive(false);

    // A purchase's confetti, over the panel: strips of the sections' colours and a few sparkles.
    engine::GameObject& festa = cena::Tela(canvas, "Festa");
    auto& festaCompra = festa.AddComponent<FestaCompra>();
    const std::array<engine::Color, 5> cores{
        engine::Color{1, 0.42f, 0.36f, 1}, engine::Color{1, 0.82f, 0.25f, 1},
        engine::Color{0.3f, 0.72f, 0.95f, 1}, engine::Color{0.36f, 0.78f, 0.36f, 1},
        engine::Color{0.75f, 0.5f, 0.95f, 1}};
    for (int i = 0; i < 22; ++i)
    {
        const bool brilho = i % 4 == 0;
        engine::GameObject& peca = festa.CreateChild("Confete");
        auto& rect = peca.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.sizeDelta = brilho ? engine::Vector2{40, 40} : engine::Vector2{14, 22};
        auto& imagem = brilho ? peca.AddComponent<engine::Image>("art/memoria/brilho.svg")
                              : peca.AddComponent<engine::Image>();
        if (!brilho)
            imagem.color = cores[static_cast<std::size_t>(i) % cores.size()];
        imagem.raycastTarget = false;
        peca.SetActive(false);
        festaCompra.pecas.push_back(&peca);
    }
    festa.AddComponent<engine::AudioSource>().clip = cena::Som("compra.ogg");

    engine::GameObject& controller = scene.CreateObject("Controller");
    auto& loja = controller.AddComponent<LojaManager>();
    loja.iconeCategoria = &categoria;
    loja.iconeConsumivel = &consumivel;
    loja.iconePermanente = &permanente;
    loja.containerLoja = &conteudo;
    loja.lojaAnimada = &painel;
    loja.festa = &festaCompra;
}

} // namespace zunko
