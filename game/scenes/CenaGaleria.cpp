/*
 * Builds the gallery screen, a paged panel where the game's bars, clocks and random effects run by
 * themselves. MontarCenaGaleria creates the canvas, the panel, the pager and its two arrows, then
 * takes the list from PaginasGaleria and lets each entry's builder fill its own page object. The
 * builders create the widgets and attach small behaviours, handing them handles to the widget and
 * its caption. From then on those behaviours do the work per frame or in a routine: they feed the
 * widget or copy its reading into the caption, and the countdown ones start it again after it
 * ends. Handles are read again at each use and tested for null, so a widget that is gone is simply
 * skipped.
 */
#include "game/scenes/CenaGaleria.h"

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/base/TelaComposer.h"
#include "game/minigames/ContadorTempo.h"
#include "game/minigames/ProgressBar.h"
#include "game/minigames/ProgressBarEvent.h"
#include "game/minigames/Relogio.h"
#include "game/scenes/CenaElementos.h"
#include "game/ui/ColorRandom.h"
#include "game/ui/Paginador.h"
#include "game/ui/SpeedRandom.h"
#include "game/ui/SpriteRandom.h"

#include <cmath>

namespace zunko
{

namespace
{
constexpr engine::Color marrom{0.353f, 0.227f, 0.161f, 1};
constexpr engine::Color verde{0.36f, 0.75f, 0.29f, 1};
constexpr engine::Color amarelo{1, 0.78f, 0.2f, 1};
constexpr engine::Color coral{0.95f, 0.42f, 0.36f, 1};

// --- Live demonstrations: each keeps its widget moving so the page never stands still. -------------

/// Restarts a countdown bar a moment after it tells its end, and shows the notice it got.
class ReiniciaBarra : public engine::Behaviour<ReiniciaBarra>, public ProgressBarEvent
{
public:
    engine::Handle<ProgressBar> barra;
    engine::Handle<engine::Text> legenda;

    // Writes the seconds only while the bar runs. Once `run` is false the caption is left alone,
    // so the end notice written by Event stays readable until Reinicia starts the bar again.
    void Update() override
    {
        if (ProgressBar* b = barra.Get(); b && b->run)
            Escreve(std::to_string(b->segundos) + " s");
    }
    // Reached through the bar's `barEvent`, which MontarPaginaTempo points at this object. It is
    // the only place that starts Reinicia, so without that link the bar would run once and stay
    // stopped.
    void Event(std::string tamanho, std::string tipo, int valorMax, int valorAtual) override
    {
        Escreve("Fim: " + tipo + " (" + tamanho + ") " + std::to_string(valorMax) + "/" +
                std::to_string(valorAtual));
        StartRoutine(Reinicia());
    }

private:
    void Escreve(const std::string& texto)
    {
        if (engine::Text* t = legenda.Get())
            t->SetText(texto);
    }
    engine::Routine Reinicia()
    {
        co_await engine::WaitSeconds{2};
        // The handle is resolved after the wait, not before it, because the bar may have gone
        // during the two seconds.
        if (ProgressBar* b = barra.Get())
        {
            // The time is refilled before `run` is set, so the bar does not resume with its old,
            // spent value; the layout is applied last, from the new state.
            b->segundos = b->segundosMaximo;
            b->run = true;
            b->AplicaLayout();
        }
    }
};

/// Moves a progress bar's points up and down between 0 and the maximum.
class AnimaPontos : public engine::Behaviour<AnimaPontos>
{
public:
    engine::Handle<ProgressBar> barra;
    engine::Handle<engine::Text> legenda;
    // Seconds gathered since the start. It is never reset; fmod in Update folds it into the
    // current cycle.
    float tempo = 0;

    void Update() override
    {
        ProgressBar* b = barra.Get();
        if (!b)
            return;
        tempo += engine::Time::DeltaTime();
        const float ciclo = 16; // seconds from 0 up to the maximum and back
        // A triangle wave: the phase goes from 0 to 1 over the cycle, and the fraction climbs in
        // the first half and falls in the second. With a maximum of 90, at 4 s the phase is 0.25,
        // the fraction 0.5 and the bar shows 45; at 8 s it shows 90; at 12 s the phase is 0.75 and
        // it is back at 45.
        const float fase = std::fmod(tempo, ciclo) / ciclo;
        const float fracao = fase < 0.5f ? 2 * fase : 2 - 2 * fase;
        // Rounded, not cut, so that a fraction just under 1 still reaches the maximum.
        b->pontos = static_cast<int>(std::lround(fracao * static_cast<float>(b->pontosMaximo)));
        if (engine::Text* t = legenda.Get())
            t->SetText(std::to_string(b->pontos) + " / " + std::to_string(b->pontosMaximo));
    }
};

/// Feeds a dependent countdown the time left of a 12-second run, then starts again.
class AnimaDependente : public engine::Behaviour<AnimaDependente>
{
public:
    engine::Handle<ProgressBar> barra;
    engine::Handle<engine::Text> legenda;
    float total = 12;
    // Seconds left. It runs on below zero down to -1, which is how the pause between runs is
    // measured; what is shown is clamped to 0.
    float resta = 12;

    // Gives the bar its maximum before the first run. If the handle were still empty here, the bar
    // would not get it until the first restart in Update.
    void Start() override
    {
        if (ProgressBar* b = barra.Get())
            b->SetTempoMax(total);
    }
    void Update() override
    {
        ProgressBar* b = barra.Get();
        if (!b)
            return;
        resta -= engine::Time::DeltaTime();
        // Holds the empty bar for one second before the next run, so a full round lasts about 13
        // s: 12 counting down and 1 at zero.
        if (resta < -1)
        {
            resta = total;
            b->SetTempoMax(total);
        }
        // The clamp keeps the negative values of the pause away from the bar.
        b->UpdateTempo(std::max(resta, 0.0f));
        if (engine::Text* t = legenda.Get())
        {
            // Tenths are cut, not rounded, and split by integer division to print a decimal comma:
            // 7.46 s gives 74, shown as "7,4 s".
            const int decimos = static_cast<int>(std::max(resta, 0.0f) * 10);
            t->SetText(std::to_string(decimos / 10) + "," + std::to_string(decimos % 10) + " s");
        }
    }
};

/// Starts the clock again a moment after its time ran out.
class ReiniciaRelogio : public engine::Behaviour<ReiniciaRelogio>
{
public:
    engine::Handle<Relogio> relogio;
    engine::Handle<engine::Text> legenda;
    // Seconds spent stopped since the clock ran out. It has to return to 0 at each restart, or the
    // next pause would end at once.
    float parado = 0;

    void Update() override
    {
        Relogio* r = relogio.Get();
        if (!r)
            return;
        // Rounded up, so "0 s" appears only when the time is really over: 0.2 s left still reads
        // "1 s". It is written before the early return below, so the caption stays current both
        // while the clock runs and while it waits.
        if (engine::Text* t = legenda.Get())
            t->SetText(std::to_string(static_cast<int>(std::ceil(std::max(r->auxTimeTotal, 0.0f)))) + " s");
        if (r->auxTimeTotal > 0)
            return;
        parado += engine::Time::DeltaTime();
        if (parado >= 1.5f)
        {
            parado = 0;
            r->StartTime(r->timeTotal, false);
        }
    }
};

/// Shows a countdown's reading every frame and starts it again once it has run out.
class MostraContador : public engine::Behaviour<MostraContador>
{
public:
    engine::Handle<ContadorTempo> contador;
    engine::Handle<engine::Text> texto;

    void Update() override
    {
        ContadorTempo* c = contador.Get();
        if (!c)
            return;
        if (engine::Text* t = texto.Get())
            t->SetText(c->ToString());
        // The count is allowed to pass zero by more than three seconds before the reset, which
        // leaves the finished reading on the page for a moment.
        if (c->GetTotalSegundos() < -3)
            c->Reset();
    }
};

// --- Layout helpers. ----------------------------------------------------------------------------------

engine::Text& Rotulo(engine::GameObject& pai, const std::string& nome, const std::string& texto,
                     engine::Vector2 posicao, float largura = 440, float tamanho = 26)
{
    // The position is the centre of the box, so the text begins at `posicao.x - largura / 2`.
    // Callers that want captions to line up must pick the two together: centre -250 with width 500
    // starts at -500. With wrapping off, a text longer than the box stays on one line.
    engine::Text& t = cena::Texto(pai, nome, texto, tamanho, cena::centro, posicao, {largura, 40}, marrom);
    t.horizontalAlign = engine::Text::HorizontalAlign::LEFT;
    t.wordWrap = false;
    return t;
}

/// A bar as its screen data sets it up: a track as wide as the fill with round ends, the fill "Fundo" and
/// the two end caps, anchored so that the layout's offsets (±15 short, ±50 long) land them on the fill's
/// ends; scaled up so its 120 or 190 reference pixels read well on the page. `esquerda`: where its left end
/// goes.
ProgressBar& Barra(engine::GameObject& pai, const std::string& nome, int tamanho, int tipo, float esquerda,
                   float y, float escala)
{
    const float largura = tamanho == 1 ? 190.0f : 120.0f;
    const float borda = tamanho == 1 ? 50.0f : 15.0f;
    const float tampa = 24;
    // The caps count towards the width, and the whole is scaled before the centre is worked out,
    // so the left end falls on `esquerda` at any scale. A short bar at 2.4 measures (120 + 24) *
    // 2.4 = 345.6; with its left end at -500 its centre is at -327.2.
    const float total = (largura + tampa) * escala;
    engine::GameObject& barra =
        cena::Elemento(pai, nome, cena::centro, {esquerda + total / 2, y}, {largura + tampa, 20});
    barra.GetTransform().SetLocalScale({escala, escala});
    auto& trilho = barra.AddComponent<engine::Image>("art/galeria/barra_trilho.svg");
    trilho.raycastTarget = false;

    engine::GameObject& fundo = cena::Elemento(barra, "Fundo", cena::centro, {0, 0}, {largura, 10});
    fundo.AddComponent<engine::Image>().raycastTarget = false;
    for (const char* lado : {"BordaEsq", "BordaDir"})
    {
        // Compared as std::string because `==` on two `const char*` would compare addresses, not
        // letters.
        const float sinal = std::string(lado) == "BordaEsq" ? -1.0f : 1.0f;
        // Both sizes give ±45 here: 60 - 15 for the short bar and 95 - 50 for the long one. Adding
        // the layout's offset brings the caps to ±60 and ±95, the ends of the fill. A change to
        // `largura` or `borda` must keep that sum.
        engine::GameObject& borda_ =
            cena::Elemento(barra, lado, cena::centro, {sinal * (largura / 2 - borda), 0}, {tampa, tampa});
        borda_.AddComponent<engine::Image>("art/galeria/barra_borda.svg").raycastTarget = false;
    }

    auto& bar = barra.AddComponent<ProgressBar>();
    bar.tamanho = tamanho;
    bar.tipo = tipo;
    // Thresholds and colours are paired by position, highest first, so the two lists must keep the
    // same length and order. Callers replace the thresholds when their scale differs.
    bar.pontosEventos = {100, 50, 20};
    bar.coresEventos = {verde, amarelo, coral};
    return bar;
}

/// A centred caption.
engine::Text& Legenda(engine::GameObject& pai, const std::string& nome, const std::string& texto,
                      engine::Vector2 posicao, float largura)
{
    engine::Text& t = cena::Texto(pai, nome, texto, 26, cena::centro, posicao, {largura, 40}, marrom);
    t.wordWrap = false;
    return t;
}
} // namespace

void MontarPaginaTempo(engine::GameObject& pagina)
{
    // Left: the three kinds of bar, their left ends and captions lined up. Thresholds in green, yellow and
    // coral, so each shows its colours.
    const float esquerda = -500;
    // Half the 500 width of the captions below, so that their text starts exactly at `esquerda`.
    const float legendaX = esquerda + 250;
    Rotulo(pagina, "RotuloCronometro", "Cronômetro, barra curta, com aviso (10 s)", {legendaX, 170}, 500);
    ProgressBar& cronometro = Barra(pagina, "BarraCronometro", 0, 0, esquerda, 122, 2.4f);
    cronometro.segundosMaximo = 10;
    cronometro.segundos = 10;
    // The same 100, 50 and 20 percent steps as the default, expressed on a scale of 10.
    cronometro.pontosEventos = {10, 5, 2};
    cronometro.som = true;
    auto& reinicia = pagina.AddComponent<ReiniciaBarra>();
    reinicia.barra = &cronometro;
    // The box starts 370 to the right of `esquerda`, past the bar's 345.6, and 160 is half its
    // width. The long bars below measure 428, hence their 450 and 80.
    reinicia.legenda = &Rotulo(pagina, "ValorCronometro", "", {esquerda + 370 + 160, 122}, 320);
    cronometro.barEvent = engine::Handle<engine::Component>(&reinicia);

    Rotulo(pagina, "RotuloProgresso", "Progresso, barra longa (pontos de 90)", {legendaX, 40}, 500);
    ProgressBar& progresso = Barra(pagina, "BarraProgresso", 1, 1, esquerda, -8, 2.0f);
    progresso.pontosMaximo = 90;
    progresso.pontos = 0;
    // 100, 50 and 20 percent of the 90-point maximum.
    progresso.pontosEventos = {90, 45, 18};
    auto& pontos = pagina.AddComponent<AnimaPontos>();
    pontos.barra = &progresso;
    pontos.legenda = &Rotulo(pagina, "ValorProgresso", "", {esquerda + 450 + 80, -8}, 160);

    Rotulo(pagina, "RotuloDependente", "Cronômetro dependente, barra longa (12 s)", {legendaX, -90}, 500);
    ProgressBar& dependente = Barra(pagina, "BarraDependente", 1, 2, esquerda, -138, 2.0f);
    auto& anima = pagina.AddComponent<AnimaDependente>();
    anima.barra = &dependente;
    anima.legenda = &Rotulo(pagina, "ValorDependente", "", {esquerda + 450 + 80, -138}, 160);

    // Right: the clock dial over its face, and the countdown.
    Legenda(pagina, "RotuloRelogio", "Relógio (10 s)", {320, 175}, 300);
    engine::GameObject& relogio = cena::Elemento(pagina, "Relogio", cena::centro, {310, 50}, {200, 200});
    relogio.AddComponent<engine::Image>("art/galeria/relogio_fundo.svg").raycastTarget = false;
    engine::GameObject& mostrador = cena::Elemento(relogio, "Mostrador", cena::centro, {0, 0}, {150, 150});
    auto& dial = mostrador.AddComponent<engine::Image>("art/galeria/relogio_dial.svg");
    dial.raycastTarget = false;
    cena::Elemento(relogio, "Centro", cena::centro, {0, 0}, {30, 30})
        .AddComponent<engine::Image>("art/galeria/relogio_centro.svg")
        .raycastTarget = false;
    auto& clock = relogio.AddComponent<Relogio>();
    clock.spriteAnimacao = engine::Handle<engine::Component>(&dial);
    clock.timeTotal = 10;
    clock.incremetar = false;
    auto& reiniciaRelogio = relogio.AddComponent<ReiniciaRelogio>();
    reiniciaRelogio.relogio = &clock;
    reiniciaRelogio.legenda = &Rotulo(pagina, "ValorRelogio", "", {490, 50}, 100);

    Legenda(pagina, "RotuloContador", "Contador de tempo (2 minutos)", {320, -95}, 400);
    engine::GameObject& contador = cena::Elemento(pagina, "Contador", cena::centro, {320, -150}, {280, 70});
    contador.AddComponent<engine::Image>("art/galeria/barra_trilho.svg").raycastTarget = false;
    engine::Text& leitura = cena::Texto(contador, "Leitura", "", 44, cena::centro, {0, 0}, {300, 70}, marrom);
    leitura.bold = true;
    auto& contagem = contador.AddComponent<ContadorTempo>();
    contagem.chave = "galeria_contador";
    contagem.tipoTempo = Escala::MINUTOS;
    contagem.quantidade = 2;
    auto& mostra = contador.AddComponent<MostraContador>();
    mostra.contador = &contagem;
    mostra.texto = &leitura;
}

/// Draws the colours of its object's ColorRandom again now and then, so the page shows the variety.
class RecolorePeriodicamente : public engine::Behaviour<RecolorePeriodicamente>
{
public:
    float intervalo = 1.5f;
    void Start() override { StartRoutine(Recolore()); }

private:
    engine::Routine Recolore()
    {
        // Endless on purpose; the wait inside is what hands control back to the engine on each
        // turn. It comes before the draw, so the first redraw happens one interval after the
        // start, and `intervalo` is read afresh each time.
        while (true)
        {
            co_await engine::WaitSeconds{intervalo};
            if (auto* cor = GetGameObject().GetComponent<ColorRandom>())
                cor->Aplicar();
        }
    }
};

void MontarPaginaEfeitos(engine::GameObject& pagina)
{
    // Flowers in colours drawn from one palette (each its own draw), again every 1.5 s.
    Legenda(pagina, "RotuloCores", "Cores sorteadas de uma paleta", {-250, 185}, 520);
    engine::GameObject& flores = cena::Elemento(pagina, "Flores", cena::centro, {-250, 100}, {520, 110});
    for (int i = 0; i < 6; ++i)
    {
        // Six flowers 86 apart, from -215 to 215, so the row is centred. At 72 wide they leave 14
        // between them and stay inside the 520 of the parent.
        const float x = -215 + 86 * static_cast<float>(i);
        cena::Imagem(flores, "Haste", "art/quintal/flor_haste.svg", cena::centro, {x + 2, -28}, {46, 68})
            .raycastTarget = false;
        engine::GameObject& petalas =
            cena::Imagem(flores, "Petalas", "art/quintal/flor.svg", cena::centro, {x, 8}, {72, 72})
                .GetGameObject();
        petalas.GetComponent<engine::Image>()->raycastTarget = false;
        // Only the petals are painted: the stem and the centre keep their colours.
        auto& cores = petalas.AddComponent<ColorRandom>();
        cores.listCores = {{1, 0.5f, 0.43f, 1},
                           {1, 0.82f, 0.25f, 1},
                           {1, 0.61f, 0.76f, 1},
                           {0.7f, 0.55f, 0.95f, 1},
                           {0.5f, 0.78f, 1, 1}};
        petalas.AddComponent<RecolorePeriodicamente>();
        cena::Imagem(flores, "Miolo", "art/quintal/flor_miolo.svg", cena::centro, {x, 8}, {72, 72})
            .raycastTarget = false;
    }

    // Clouds drifting on the same path at speeds drawn from 0.4 to 1.6.
    Legenda(pagina, "RotuloVelocidade", "Velocidades sorteadas", {-250, -30}, 520);
    engine::GameObject& ceu = cena::Elemento(pagina, "Ceu", cena::centro, {-250, -130}, {520, 160});
    for (int i = 0; i < 3; ++i)
    {
        const float y = 45 - 48 * static_cast<float>(i);
        engine::GameObject& nuvem =
            cena::Imagem(ceu, "Nuvem", "art/quintal/nuvem.svg", cena::centro, {-180, y}, {90, 50})
                .GetGameObject();
        // A clip is made for each cloud. Its last key equals its first, so repeating it shows no
        // jump. The 360 of travel takes a cloud from -180 to 180, within the 520 of the sky.
        // Played at 0.4 the 4 seconds become 10, and at 1.6 they become 2.5.
        auto vai = std::make_shared<engine::AnimationClip>("deriva", 4.0f, true);
        vai->Position(
            "",
            {{0, {0, 0}, engine::Ease::EASE_IN_OUT}, {2, {360, 0}, engine::Ease::EASE_IN_OUT}, {4, {0, 0}}});
        nuvem.AddComponent<engine::Animator>().AddState("deriva", vai);
    }
    auto& velocidades = ceu.AddComponent<SpeedRandom>();
    // The animators are on the clouds, not on this object, so the component sits on their parent
    // and is added once they exist.
    velocidades.parentControl = true;
    velocidades.min = 0.4f;
    velocidades.max = 1.6f;

    // Mirrored at random: each puppy turns its head one way or the other.
    Legenda(pagina, "RotuloEspelho", "Espelhamento sorteado", {300, 185}, 420);
    for (int i = 0; i < 4; ++i)
    {
        engine::GameObject& cabeca =
            cena::Imagem(pagina, "Cabeca", "art/zunko/cabeca_feliz.svg", cena::centro,
                         {150 + 100 * static_cast<float>(i), 100}, {88, 88})
                .GetGameObject();
        cabeca.AddComponent<FlipObjectScale>().flipX = true;
    }
    // Rotulo turns wrapping off; this note is far longer than its 420 box, so wrapping is turned
    // on again.
    Rotulo(pagina, "NotaRastro",
           "Na tela inicial, um rastro de brilhos segue o dedo; atrás da loja, o fundo fica desfocado.",
           {300, -130}, 420, 22)
        .wordWrap = true;
}

// Returns the pages to show, in table order. The table is built once, but the `listada` conditions
// are asked again on each call, so the result can differ between calls. An entry without a
// condition is always listed, and the null test must stay ahead of the call.
std::vector<PaginaGaleria> PaginasGaleria()
{
    static const std::vector<PaginaGaleria> todas = {
        {"Cronômetro, relógio e barra de progresso", MontarPaginaTempo},
        {"Efeitos: cores, velocidades e espelhos", MontarPaginaEfeitos},
        {"Personagens: cartões, baú e avisos", MontarPaginaMarca, HaPersonagensDaMarca},
    };
    std::vector<PaginaGaleria> listadas;
    for (const PaginaGaleria& p : todas)
        if (!p.listada || p.listada())
            listadas.push_back(p);
    return listadas;
}

void MontarCenaGaleria(engine::Scene& scene)
{
    // A composer, so the persistent scene (camera, sound manager, navigation) comes with it.
    scene.CreateObject("Galeria").AddComponent<TelaComposer>();

    engine::GameObject& canvas = scene.CreateObject("CanvasGaleria");
    canvas.tag = "MainCanvas";
    canvas.AddComponent<engine::Canvas>().sortOrder = 0;
    engine::GameObject& fundo = cena::Tela(canvas, "Fundo");
    fundo.AddComponent<engine::Image>().color = {0.56f, 0.83f, 0.96f, 1};

    engine::GameObject& painel = cena::Elemento(canvas, "Painel", cena::centro, {0, -16}, {1100, 620});
    painel.AddComponent<engine::Image>("art/galeria/painel.svg");
    auto& paginador = painel.AddComponent<Paginador>();
    engine::Text& titulo =
        cena::Texto(painel, "Titulo", "", 40, cena::centro, {0, 248}, {820, 70}, cena::branco);
    titulo.bold = true;
    titulo.outlineWidth = 3;
    titulo.outlineColor = marrom;
    paginador.titulo = &titulo;
    paginador.numero = &cena::Texto(painel, "Numero", "", 24, cena::centro, {0, -275}, {200, 36}, marrom);

    // The step also chooses the side, the name and the picture: -1 gives the left arrow at x =
    // -470, 1 the right one at 470. The previous arrow therefore enters `setas` first.
    for (int passo : {-1, 1})
    {
        engine::GameObject& seta =
            cena::Imagem(painel, passo < 0 ? "SetaAnterior" : "SetaProxima",
                         passo < 0 ? "art/ui/seta_esquerda.svg" : "art/ui/seta_direita.svg", cena::centro,
                         {passo * 470.0f, -275}, {64, 64})
                .GetGameObject();
        auto& clique = seta.AddComponent<CliquePagina>();
        clique.paginador = &paginador;
        clique.passo = passo;
        paginador.setas.push_back(&seta);
    }

    // All listed pages are built now, not when they are first opened. `paginas` and `titulos` must
    // grow together, since a page and its title share the same index; filtering beforehand in
    // PaginasGaleria keeps a skipped page from shifting one list against the other.
    for (const PaginaGaleria& p : PaginasGaleria())
    {
        engine::GameObject& pagina = cena::Elemento(painel, "Pagina", cena::centro, {0, -30}, {1100, 470});
        p.montar(pagina);
        paginador.paginas.push_back(&pagina);
        paginador.titulos.push_back(p.titulo);
    }
}

} // namespace zunko
