// The gallery's page of the brand characters. The game ships no character configuration, so this page is
// only listed when one is present (a test's).
#include "engine/animation/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/brand/CliquePresente.h"
#include "game/brand/ConfigTramelo.h"
#include "game/brand/GradeDePresentes.h"
#include "game/brand/Notificacoes.h"
#include "game/brand/PersonagemMono.h"
#include "game/scenes/CenaElementos.h"
#include "game/scenes/CenaGaleria.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

namespace zunko
{

namespace
{
constexpr engine::Color branco{1, 1, 1, 1};
constexpr engine::Color marrom{0.353f, 0.227f, 0.161f, 1};
constexpr engine::Color verde{0.36f, 0.75f, 0.29f, 1};
// Anchors are fractions of the parent with y growing upwards, so {0.5, 1} is the middle of the top
// edge and {0.5, 0} the middle of the bottom one.
constexpr engine::Vector2 cima{0.5f, 1};
constexpr engine::Vector2 baixo{0.5f, 0};
constexpr engine::Vector2 direita{1, 0.5f};

/// The brand's own pictures (chest, banners, gifts) sit beside the configuration's avatars.
std::string ArteDaMarca(const ConfigTramelo& config, const std::string& nome)
{
    std::string pasta;
    for (const std::string& avatar : config.avatares)
        if (std::size_t barra = avatar.find_last_of('/'); barra != std::string::npos)
        {
            // The first avatar path with a slash decides the folder for every picture, and the
            // slash is kept: "a/b/x.png" gives "a/b/", so asking for "bau" returns "a/b/bau.svg".
            // With no slash in any path the result is a bare file name.
            pasta = avatar.substr(0, barra + 1);
            break;
        }
    return pasta + nome + ".svg";
}

// Raycasts pass through these pictures, so one laid over a clickable object, such as the sparkles
// over a gift slot, leaves the press to what is underneath.
engine::Image& Figura(engine::GameObject& pai, const std::string& nome, const std::string& sprite,
                      engine::Vector2 ancora, engine::Vector2 posicao, engine::Vector2 tamanho)
{
    engine::Image& imagem = cena::Imagem(pai, nome, sprite, ancora, posicao, tamanho);
    imagem.raycastTarget = false;
    return imagem;
}

// The colour is fixed to brown here, which is why white or green texts call cena::Texto directly.
// Positions count from the parent's centre unless an anchor is given.
engine::Text& Escrita(engine::GameObject& pai, const std::string& nome, const std::string& texto,
                      float tamanho, engine::Vector2 posicao, engine::Vector2 caixa,
                      engine::Vector2 ancora = cena::centro)
{
    return cena::Texto(pai, nome, texto, tamanho, ancora, posicao, caixa, marrom);
}

/// A hop button on the sound manager's click, with its press squash.
template <class Botao>
Botao& Clicavel(engine::GameObject& objeto)
{
    cena::PreparaClickBounce(objeto);
    auto& botao = objeto.AddComponent<Botao>();
    // Botao can be any component whose boing member takes what cena::Som returns.
    botao.boing = cena::Som("boing.ogg");
    return botao;
}

/// A character card with the children PersonagemMono fills in; it shows the character when it starts.
void Cartao(engine::GameObject& pai, ConfigTramelo& config, EnumPersonagem quem, engine::Vector2 posicao)
{
    engine::GameObject& card = cena::Elemento(pai, "Cartao", cena::centro, posicao, {250, 360});
    card.AddComponent<engine::Image>("art/ui/tile_loja.svg").raycastTarget = false;
    Figura(card, "Avatar", "", cena::centro, {0, 92}, {136, 136});
    // Made with cena::Imagem rather than Figura because the chest has to receive presses, and
    // Figura switches raycasts off.
    Clicavel<CliqueBau>(
        cena::Imagem(card, "Bau", ArteDaMarca(config, "bau"), cena::centro, {82, 150}, {70, 62})
            .GetGameObject());

    engine::Text& nome = Escrita(card, "Nome", "", 30, {0, 2}, {230, 40});
    nome.bold = true;
    nome.wordWrap = false;
    Escrita(card, "Descricao", "", 19, {0, -40}, {214, 50});

    engine::Text& recorde = Escrita(card, "Recorde", "Recorde:", 22, {-14, -86}, {200, 34});
    recorde.wordWrap = false;
    // A child of the label, so it moves and hides with it: x 78 from the label's centre at -14 is
    // x 64 on the card.
    engine::Text& valor = Escrita(recorde.GetGameObject(), "Valor", "", 26, {78, 0}, {70, 34});
    valor.bold = true;
    valor.outlineWidth = 2;
    valor.outlineColor = marrom;
    engine::Text& novo = Escrita(card, "Novo", "Novo!", 20, {86, -62}, {80, 28});
    novo.bold = true;
    novo.outlineWidth = 2;
    novo.outlineColor = marrom;
    // Takes the same strip of the card as the record line (y -84 against -86), so only one of the
    // two can be readable at a time.
    Escrita(card, "PontosParaLiberar", "", 19, {0, -84}, {222, 52});

    engine::GameObject& botao = cena::Elemento(card, "Botao", cena::centro, {0, -142}, {176, 62});
    Figura(botao, "Fundo", "art/ui/botao_retangulo.svg", cena::centro, {0, 0}, {176, 70});
    engine::Text& jogar = cena::Texto(botao, "Text", "", 28, cena::centro, {-10, 2}, {140, 44}, branco);
    jogar.bold = true;
    jogar.outlineWidth = 3;
    jogar.outlineColor = marrom;
    Figura(botao, "IconeSeta", "art/ui/seta_carrossel_direita.svg", cena::centro, {56, 2}, {36, 36});
    Figura(botao, "IconeLock", "art/ui/cadeado.svg", cena::centro, {0, 4}, {40, 45});

    // No child is handed over by pointer, unlike the panels Monta gives to Notificacoes, so keep
    // the children's names and nesting in step with PersonagemMono when changing the card.
    card.AddComponent<PersonagemMono>().personagem = quem;
}

/// The chest's gift grid, hidden until ExibeGradeDePresentes; `vagas` slots in a row.
GradeDePresentes& Grade(engine::GameObject& pai, ConfigTramelo& config, std::size_t vagas,
                        engine::Vector2 posicao)
{
    // Everything drawn hangs under "Fundo" while the component sits on this outer object, so the
    // panel can be hidden without switching the component off.
    engine::GameObject& grade = cena::Elemento(pai, "Grade", cena::centro, posicao, {480, 320});
    engine::GameObject& fundo = cena::Elemento(grade, "Fundo", cena::centro, {0, 0}, {480, 320});
    fundo.AddComponent<engine::Image>("art/ui/popup_fundo.svg").raycastTarget = false;
    engine::Text& titulo =
        cena::Texto(fundo, "Titulo", "Baú de presentes", 30, cena::centro, {20, 124}, {340, 44}, branco);
    titulo.bold = true;
    titulo.outlineWidth = 3;
    titulo.outlineColor = marrom;
    Figura(fundo, "Avatar", "", cena::centro, {-178, 122}, {84, 84});

    // Round seats under the gifts; the slots themselves must be the only children of "Presentes".
    engine::GameObject& bases = cena::Elemento(fundo, "Bases", cena::centro, {0, 0}, {480, 320});
    // Created after "Bases", so the gifts draw over their seats.
    engine::GameObject& presentes = cena::Elemento(fundo, "Presentes", cena::centro, {0, 0}, {480, 320});
    auto& sprites = grade.AddComponent<GradeDePresentes>().spritesPresentes;
    const float passo = 140;
    for (std::size_t i = 0; i < vagas; ++i)
    {
        // Centres the row on the panel: three slots land at -140, 0 and 140, two at -70 and 70.
        // The unsigned vagas - 1 is computed only inside the loop, so a count of zero does not
        // wrap around.
        const float x = (static_cast<float>(i) - static_cast<float>(vagas - 1) / 2) * passo;
        Figura(bases, "Base", "art/ui/fundo_icone.svg", cena::centro, {x, -6}, {128, 128}).color = {1, 0.96f,
                                                                                                    0.86f, 1};
        engine::GameObject& slot =
            cena::Elemento(presentes, "Presente" + std::to_string(i + 1), cena::centro, {x, -6}, {112, 112});
        slot.AddComponent<engine::Image>().preserveAspect = true;
        Clicavel<CliquePresente>(slot);
        auto pula = std::make_shared<engine::AnimationClip>("Itens_bau", 0.5f);
        // The gift pops from 0.6 past its full size and settles at exactly 1 when the half second
        // ends, so going back to the resting state causes no jump in scale.
        pula->Scale("", {{0, {0.6f, 0.6f}, engine::Ease::EASE_OUT},
                         {0.3f, {1.15f, 1.15f}, engine::Ease::EASE_IN_OUT},
                         {0.5f, {1, 1}}});
        // The Animator is already on the slot once Clicavel has run; before that call GetComponent
        // would find none to add the state to.
        slot.GetComponent<engine::Animator>()->AddState("Itens_bau", pula).ReturnsTo("Parado");

        // A first opening: sparkles circling the gift.
        engine::GameObject& brilho = cena::Elemento(slot, "Particulas", cena::centro, {0, 0}, {112, 112});
        // All numbers carry the f suffix because a braced list in a range for needs elements of
        // one single type.
        for (auto [px, py, lado] : {std::tuple{-48.0f, 44.0f, 38.0f}, std::tuple{52.0f, 30.0f, 28.0f},
                                    std::tuple{34.0f, -52.0f, 32.0f}, std::tuple{-50.0f, -36.0f, 22.0f}})
            Figura(brilho, "Brilho", "art/memoria/brilho.svg", cena::centro, {px, py}, {lado, lado});
        // The keys at 0 and 4 seconds match in scale and lie a full turn apart, so the loop
        // repeats without a visible seam. Turning the parent carries the four sparkles around the
        // gift's centre.
        auto gira = std::make_shared<engine::AnimationClip>("brilho", 4.0f, true);
        gira->Rotation("", {{0, 0}, {4, 360}});
        gira->Scale(
            "",
            {{0, {0.9f, 0.9f}}, {1, {1.1f, 1.1f}}, {2, {0.9f, 0.9f}}, {3, {1.1f, 1.1f}}, {4, {0.9f, 0.9f}}});
        brilho.AddComponent<engine::Animator>().AddState("brilho", gira);
    }
    // The list gathers the gifts of the whole group, in its order, and not just those of the
    // character whose grid opens. Missing characters and those without a gift list are skipped; a
    // gift held by two characters is added twice.
    for (Personagem* persona : config.GaleraReunida())
        if (persona && persona->Presentes())
            for (const Presente& presente : *persona->Presentes())
                sprites.push_back(ArteDaMarca(config, presente.NomePresente()));
    return *grade.GetComponent<GradeDePresentes>();
}

/// A banner panel: the brand band with a picture in its round seat and a line of text.
engine::GameObject& Faixa(engine::GameObject& pai, ConfigTramelo& config, const std::string& nome,
                          engine::Vector2 ancora, engine::Vector2 posicao, const std::string& figura,
                          const std::string& texto)
{
    engine::GameObject& painel = cena::Elemento(pai, nome, ancora, posicao, {560, 120});
    painel.AddComponent<engine::Image>(ArteDaMarca(config, "faixa")).raycastTarget = false;
    // The seat ends at x -220 + 42 = -178 and the text box starts at 40 - 215 = -175, so a wider
    // picture or text would make them overlap.
    Figura(painel, "Avatar", figura, cena::centro, {-220, 3}, {84, 84});
    engine::Text& t = Escrita(painel, "texto", texto, 26, {40, 3}, {430, 90});
    t.bold = true;
    return painel;
}

/// Shows each banner in turn while the page is on screen. The banners slide in from the edges of the
/// screen, so they live on the canvas, outside the gallery's card; they are made when the page shows and
/// dropped when it hides (a hidden host loses its slides half-way).
class DesfileDeAvisos : public engine::Behaviour<DesfileDeAvisos>
{
public:
    // Stays unset when no character has gifts; Update then skips opening the grid and still runs
    // the banners.
    engine::Handle<GradeDePresentes> grade;
    // Both defaults are replaced by MontarPaginaMarca when it finds a character for the matching
    // card.
    EnumPersonagem liberado = EnumPersonagem::Tavo;
    EnumPersonagem bloqueado = EnumPersonagem::Nuvela;

    void Update() override
    {
        // The live banner root doubles as the "already set up" flag. While it is missing, each
        // frame tries again, so a configuration or canvas that is not there yet only delays the
        // start.
        if (avisos.Get())
            return;
        ConfigTramelo* config = ConfigTramelo::FindMe();
        engine::GameObject* canvas = Canvas();
        if (!config || !canvas)
            return;
        Personagem* dono = config->ParsePersonagem(liberado);
        if (GradeDePresentes* g = grade.Get(); g && dono)
            g->ExibeGradeDePresentes(*dono);
        // The record banner is the chosen character's: the unlocked card's one when none was chosen.
        if (!config->GetPersonagem())
            config->SetPersonagem(dono);
        // The order matters: Monta fills the handles the routine reads, and Desfile ends itself if
        // it finds no Notificacoes.
        Monta(*config, *canvas);
        StartRoutine(Desfile());
    }

    void OnDisable() override
    {
        // The root hangs from the canvas and not from this page, so hiding the page would leave
        // the banners on screen. With the handle emptied, the first Update after the page returns
        // builds a new set.
        if (engine::GameObject* a = avisos.Get())
            engine::Destroy(a);
        avisos.Reset();
    }

private:
    engine::GameObject* Canvas()
    {
        // Starts at this object and climbs, so the nearest canvas wins; an object outside any
        // canvas gives null and Update waits.
        for (engine::GameObject* o = &GetGameObject(); o; o = o->Parent())
            if (o->GetComponent<engine::Canvas>())
                return o;
        return nullptr;
    }

    void Monta(ConfigTramelo& config, engine::GameObject& canvas)
    {
        engine::GameObject& raiz = cena::Tela(canvas, "AvisosMarca");
        // All banners hang from this one root, which lets OnDisable drop them with a single
        // Destroy.
        avisos = &raiz;
        Personagem* dono = config.ParsePersonagem(liberado);
        const std::string avatar = dono ? dono->Avatar() : std::string();

        // Placed by the edge they hide behind (a point anchor's pivot is that edge): just past the top edge,
        // each slides down into view.
        engine::GameObject& personagem = Faixa(raiz, config, "Liberado", cima, {0, 124}, "", "");
        // The four top banners can share one start because they are shown in turn. Each is 120
        // high with its pivot on the top edge, so at y 124 its lower edge is still 4 units off the
        // screen.
        engine::GameObject& presente = Faixa(raiz, config, "Presente", cima, {0, 124}, "", "");
        engine::GameObject& recorde = Faixa(raiz, config, "Recorde", cima, {0, 124}, "", "");
        engine::GameObject& aviso = Faixa(raiz, config, "Aviso", cima, {0, 124},
                                          ArteDaMarca(config, "estrela"), "Qualquer painel desliza assim.");

        // The points counter, top right; the change rises beside it, then fades.
        engine::GameObject& pontos = cena::Elemento(raiz, "Pontos", cena::cimaDireita, {-24, 90}, {260, 84});
        pontos.AddComponent<engine::Image>("art/ui/placar_moedas.svg").raycastTarget = false;
        Figura(pontos, "Estrela", ArteDaMarca(config, "estrela"), cena::centro, {-88, 0}, {54, 54});
        engine::Text& numero = Escrita(pontos, "Texto", "", 38, {38, 0}, {150, 52});
        numero.bold = true;
        // Already green but with alpha 0, so the number stays invisible until its alpha is raised.
        engine::Text& mudanca = cena::Texto(pontos, "PontoNovo", "", 34, cena::centro, {-190, -80}, {110, 44},
                                            {verde.r, verde.g, verde.b, 0});
        mudanca.bold = true;
        mudanca.outlineWidth = 3;
        mudanca.outlineColor = branco;

        // The mascot, below the bottom edge, rises with its message.
        engine::GameObject& calhambu = cena::Elemento(raiz, "Calhambu", baixo, {0, -130}, {600, 120});
        // Hung from its own bottom edge at y -130 and 120 high, the panel has its top 10 units
        // below the screen.
        calhambu.AddComponent<engine::Image>("art/ui_pet/painel_mensagem.svg").raycastTarget = false;
        Figura(calhambu, "Mascote", "art/ui_pet/mascote_calhambu.svg", cena::centro, {-236, 6}, {112, 112});
        engine::Text& fala = Escrita(calhambu, "texto", "", 26, {50, 0}, {440, 96});
        fala.bold = true;

        // A banner on its own: in from the right edge and back.
        engine::GameObject& lado = cena::Elemento(raiz, "Generico", direita, {460, 150}, {440, 100});
        lado.AddComponent<engine::Image>(ArteDaMarca(config, "faixa")).raycastTarget = false;
        Figura(lado, "Avatar", avatar, cena::centro, {-172, 2}, {68, 68});
        engine::Text& ladoTexto =
            Escrita(lado, "texto", "Entra pelo lado e volta sozinho.", 22, {34, 2}, {330, 80});
        ladoTexto.bold = true;
        auto& generico = lado.AddComponent<NotificacoesGenericas>();
        // From the start at x 460 this brings the right edge to -10, just inside the screen. At
        // rest the 440-wide panel's left edge is at 460 - 440 = 20, beyond the border.
        generico.move = {-470, 0};
        generico.tempoAnimacao = 0.4f;
        generico.aguardaParaSair = 2;

        auto& n = raiz.AddComponent<Notificacoes>();
        n.notifPersonagem = &personagem;
        n.notifPresente = &presente;
        n.notifRecorde = &recorde;
        n.notifPontos = &pontos;
        n.notifCalhambu = &calhambu;
        notificacoes = &n;
        // The plain banner and the sideways one are not among the panels given to Notificacoes, so
        // Desfile needs its own handles to reach them.
        avisoSolto = &aviso;
        genericas = &generico;
    }

    /// One banner at a time, each alone on screen, then again from the start.
    engine::Routine Desfile()
    {
        while (true)
        {
            for (int passo = 0; passo < 7; ++passo)
            {
                // The wait comes before a banner, so it is the time the previous one gets: step 5
                // waits 5 seconds for the mascot's message of step 4. A round takes 0.5 + 5 × 3.3
                // + 5 + 3.5 = 25.5 seconds.
                co_await engine::WaitSeconds{passo == 0 ? 0.5f : passo == 5 ? 5.0f : 3.3f};
                // Looked up again after every wait, since the banners or the configuration may
                // have gone in the meantime.
                Notificacoes* n = notificacoes.Get();
                ConfigTramelo* config = ConfigTramelo::FindMe();
                if (!n || !config)
                    co_return;
                Personagem* dono = config->ParsePersonagem(liberado);
                switch (passo)
                {
                case 0:
                    n->PersonagemLiberado(config->ParsePersonagem(bloqueado));
                    break;
                case 1:
                    n->GanhouPresente(dono);
                    break;
                case 2:
                    n->RecordeBatido();
                    break;
                case 3:
                    n->Pontos(dono ? dono->Pontos() : 0, 5);
                    break;
                case 4:
                    n->Calhambu("Oi! Eu sou o Calhambu. Vamos brincar?", false);
                    break;
                case 5:
                    n->NotificacaoObjeto(avisoSolto.Get());
                    break;
                default:
                    if (NotificacoesGenericas* g = genericas.Get())
                        g->Notifica();
                    break;
                }
            }
            // With the half second before step 0, the sideways banner has 4 seconds to itself
            // before the next round.
            co_await engine::WaitSeconds{3.5f};
        }
    }

    // Handles rather than plain pointers, because the objects are destroyed and rebuilt whenever
    // the page hides and shows.
    engine::Handle<engine::GameObject> avisos;
    engine::Handle<Notificacoes> notificacoes;
    engine::Handle<engine::GameObject> avisoSolto;
    engine::Handle<NotificacoesGenericas> genericas;
};
} // namespace

bool HaPersonagensDaMarca()
{
    // The same test MontarPaginaMarca makes before building, so a listed page finds its
    // configuration as long as that stays loaded.
    return ConfigTramelo::FindMe() != nullptr;
}

void MontarPaginaMarca(engine::GameObject& pagina)
{
    ConfigTramelo* config = ConfigTramelo::FindMe();
    if (!config)
    {
        Escrita(pagina, "SemConfiguracao", "Nenhuma configuração de personagens está presente.", 26, {0, 0},
                {900, 40});
        return;
    }
    // An unlocked and a locked card, the first of each in the group's order.
    Personagem* liberado = nullptr;
    Personagem* bloqueado = nullptr;
    // The longest gift list sets the row's length, so any character's grid fits: lists of 2, 3 and
    // 1 gifts give three slots.
    std::size_t vagas = 0;
    for (Personagem* p : config->GaleraReunida())
    {
        if (!p)
            continue;
        // A reference to one of the two pointers, so the assignment below fills the matching one;
        // later characters of the same kind leave it alone.
        Personagem*& lugar = p->IsLiberado() ? liberado : bloqueado;
        if (!lugar)
            lugar = p;
        if (p->Presentes())
            vagas = std::max(vagas, p->Presentes()->size());
    }
    auto& desfile = pagina.AddComponent<DesfileDeAvisos>();
    // The position in nomesPersonagem is taken as the enum value, so that table must keep the
    // enum's order. A name not found there falls back to Tavo.
    const auto Enum = [](const Personagem& p)
    {
        for (std::size_t i = 0; i < nomesPersonagem.size(); ++i)
            if (p.Nome() == nomesPersonagem[i])
                return static_cast<EnumPersonagem>(i);
        return EnumPersonagem::Tavo;
    };
    // The cards are 250 wide, so they span -537 to -287 and -271 to -21, leaving the right half of
    // the page to the grid. A missing kind leaves its place blank.
    for (auto [persona, x, legenda] :
         {std::tuple{liberado, -412.0f, "Liberado"}, std::tuple{bloqueado, -146.0f, "Bloqueado"}})
    {
        if (!persona)
            continue;
        Escrita(pagina, "Legenda", legenda, 24, {x, 212}, {250, 34}).wordWrap = false;
        Cartao(pagina, *config, Enum(*persona), {x, 10});
    }
    if (liberado)
        desfile.liberado = Enum(*liberado);
    if (bloqueado)
        desfile.bloqueado = Enum(*bloqueado);
    if (vagas > 0)
        desfile.grade = &Grade(pagina, *config, vagas, {270, 36});
    Escrita(pagina, "NotaAvisos", "Os avisos entram um de cada vez pelas bordas da tela.", 22, {270, -172},
            {480, 60});
}

} // namespace zunko
