/*
 * Puts a stored countdown, a progress bar, a clock dial and the gallery page that shows them
 * through their paces in a headless game. The helpers build a component, fill its fields and,
 * where start-up matters, step one frame so that the component reads those fields. The stamp tests
 * set the clock to chosen instants, because the stamp is an absolute date; the bar and dial tests
 * advance frames instead. A stamp lives in the game's store under a key, so a second component
 * with the same key picks up what the first one left there.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/TimeManager.h"
#include "game/minigames/ContadorTempo.h"
#include "game/minigames/ProgressBar.h"
#include "game/minigames/ProgressBarEvent.h"
#include "game/minigames/Relogio.h"
#include "game/scenes/CenaGaleria.h"
#include "game/scenes/Cenas.h"
#include "game/ui/AudioManager.h"
#include "game/ui/Paginador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

using zunko::ContadorTempo;
using zunko::ProgressBar;

namespace
{

// An offset from UTC in seconds: -3 * 3600 = -10800. The instants the tests compare are built with
// this one offset, so their differences are plain differences of clock time.
constexpr int Brasilia = -3 * 3600;

// Fixes the date so that the tests differ only in time of day; 10:02:00 minus 10:01:15 is then 45
// s with no day boundary in between.
engine::DateTime As(int hora, int minuto, int segundo)
{
    return engine::DateTime::FromLocal(2025, 6, 2, hora, minuto, segundo, Brasilia);
}

// --- ContadorTempo ---------------------------------------------------------------------------------------

ContadorTempo& Contador(engine::testing::HeadlessGame& game, bool progressivo = false)
{
    // The fields must be filled before the step below, since the key decides which stamp is loaded
    // and the length and direction decide which one is made. With two minutes at 10:00:00, a
    // countdown stamps 10:02:00.
    auto& c = game.Spawn<ContadorTempo>();
    c.chave = "contador_teste";
    c.tipoTempo = zunko::Escala::MINUTOS;
    c.quantidade = 2;
    c.progressivo = progressivo;
    game.Step(); // Start loads or makes the stamp
    return c;
}

TEST(ContadorTempo, ACountdownReadsItsTimeLeftAndKeepsItsEndAcrossARestart)
{
    // What is stored is the end instant, not the time left. The reading is worked out from the
    // clock at the moment of the call, which is why the clock can jump and be read again without a
    // step.
    engine::testing::HeadlessGame game;
    game.Clock().Set(As(10, 0, 0));
    ContadorTempo& contador = Contador(game);
    EXPECT_EQ(contador.ToString(), " 00:02:00");
    EXPECT_TRUE(contador.IsTempoAtivo());
    // The static form takes only the key, so it answers from the store without needing the
    // component.
    EXPECT_TRUE(ContadorTempo::IsTempoAtivo("contador_teste"));
    // Saved as the decimal text of the packed date.
    const std::string salvo = game.Store().GetString("contador_teste");
    EXPECT_EQ(salvo, std::to_string(zunko::TimeManager::ParaBinario(As(10, 2, 0))));

    game.Clock().Set(As(10, 1, 15));
    EXPECT_EQ(contador.ToString(), " 00:00:45");
    EXPECT_EQ(contador.GetTotalSegundos(), 45);
    game.Clock().Set(As(10, 2, 0));
    // At the exact end the time left is 0 and the countdown already counts as inactive: being
    // active needs a time left above zero.
    EXPECT_EQ(contador.ToString(), " 00:00:00");
    EXPECT_FALSE(contador.IsTempoAtivo());
    EXPECT_FALSE(ContadorTempo::IsTempoAtivo("contador_teste"));
    // Past its end the parts carry their minus sign, and it never restarts by itself.
    game.Clock().Set(As(10, 3, 30));
    // 10:02:00 minus 10:03:30 is -90 s, split toward zero into -1 minute and -30 seconds. The hour
    // part is 0 and so shows no sign.
    EXPECT_EQ(contador.ToString(), " 00:-01:-30");
    EXPECT_EQ(contador.GetTotalSegundos(), -90);

    // Reopening the game later finds the same end time.
    game.Clock().Set(As(10, 0, 30));
    // The stored end must win over a new one. A countdown made afresh at 10:00:30 would end at
    // 10:02:30 and read two full minutes; the kept end of 10:02:00 leaves 1 min 30 s.
    game.Restart(0);
    ContadorTempo& denovo = Contador(game);
    EXPECT_EQ(denovo.timeStamp, As(10, 2, 0));
    EXPECT_EQ(denovo.ToString(), " 00:01:30");
}

TEST(ContadorTempo, ResetStartsAFreshCountdownAndACountUpMeasuresTheTimeSinceItsStart)
{
    engine::testing::HeadlessGame game;
    game.Clock().Set(As(8, 0, 0));
    ContadorTempo::SeTimeStamp("contador_teste", As(7, 0, 0)); // an old, finished countdown
    game.Clock().Set(As(9, 0, 0));
    // The stamp written above exists before the component starts, so it is loaded rather than
    // replaced: 07:00 minus 09:00 gives -2 hours.
    ContadorTempo& contador = Contador(game);
    EXPECT_EQ(contador.ToString(), " -02:00:00");
    contador.Reset();
    EXPECT_EQ(contador.ToString(), " 00:02:00");
    // The second argument is what comes back when the key holds no stamp, so an empty date here
    // would expose a Reset that did not save.
    EXPECT_EQ(ContadorTempo::GeTimeStamp("contador_teste", {}), As(9, 2, 0));

    // A count-up stamps the start and counts the time elapsed; its length is not added.
    game.Store().DeleteKey("contador_teste");
    // The key has to be deleted first, or the count-up would load the countdown's 09:02:00. The
    // clock still stands at 09:00:00, which becomes its start, and 10:30:05 is 1 h 30 min 5 s
    // later.
    ContadorTempo& cronometro = Contador(game, true);
    game.Clock().Set(As(10, 30, 5));
    EXPECT_EQ(cronometro.ToString(), " 01:30:05");
    // Adding seconds moves the stored start later, from 09:00:00 to 09:00:05, so the elapsed time
    // shrinks by 5 s instead of growing.
    cronometro.AddSegundosTempoGravato(5);
    EXPECT_EQ(cronometro.ToString(), " 01:30:00");
    EXPECT_EQ(ContadorTempo::GeTimeStamp("contador_teste", {}), As(9, 0, 5));
}

TEST(ContadorTempo, AStoredZeroReadsAsNoStampAndAnythingButAnIntegerFails)
{
    engine::testing::HeadlessGame game;
    const engine::DateTime padrao = As(12, 0, 0);
    EXPECT_EQ(ContadorTempo::GeTimeStamp("ausente", padrao), padrao);
    game.Store().SetString("zero", "0");
    EXPECT_EQ(ContadorTempo::GeTimeStamp("zero", padrao), padrao);
    game.Store().SetString("lixo", "12ab");
    // Leading digits are not enough: the whole text has to be an integer, so "12ab" throws rather
    // than reading as 12.
    EXPECT_THROW(ContadorTempo::GeTimeStamp("lixo", padrao), engine::Error);
    // Without a key the component does nothing, and Reset neither.
    auto& semChave = game.Spawn<ContadorTempo>();
    game.Step();
    semChave.Reset();
    EXPECT_FALSE(game.Store().HasKey(""));
}

// --- ProgressBar ------------------------------------------------------------------------------------------

/// Records the end notices.
class Ouvinte : public engine::Behaviour<Ouvinte>, public zunko::ProgressBarEvent
{
public:
    std::vector<std::tuple<std::string, std::string, int, int>> avisos;
    void Event(std::string tamanho, std::string tipo, int valorMax, int valorAtual) override
    {
        // Kept in order of arrival, so a test can check both how often the bar spoke and what it
        // said.
        avisos.emplace_back(tamanho, tipo, valorMax, valorAtual);
    }
};

/// A bar as a screen builds it: the fill "Fundo" (with a child of its own) and the two caps.
ProgressBar& Barra(engine::testing::HeadlessGame& game, int tamanho, int tipo)
{
    engine::GameObject& objeto = game.TestScene().CreateObject("Barra");
    objeto.AddComponent<engine::RectTransform>().SetSize({300, 20});
    engine::GameObject& fundo = objeto.CreateChild("Fundo");
    fundo.AddComponent<engine::RectTransform>().SetSize({120, 16});
    fundo.AddComponent<engine::Image>();
    fundo.CreateChild("Brilho").AddComponent<engine::RectTransform>().SetSize({120, 6});
    objeto.CreateChild("BordaEsq").AddComponent<engine::RectTransform>().SetSize({24, 24});
    objeto.CreateChild("BordaDir").AddComponent<engine::RectTransform>().SetSize({24, 24});
    auto& barra = objeto.AddComponent<ProgressBar>();
    // Both must be set before the bar's first frame. Size 0 has a fill 120 wide and size 1 one of
    // 190; type 0 counts down by itself, type 1 shows points and type 2 moves only when it is fed.
    barra.tamanho = tamanho;
    barra.tipo = tipo;
    return barra;
}

// The object must carry a RectTransform, as the result is dereferenced without a check.
engine::RectTransform& Rect(engine::GameObject* o)
{
    return *o->GetComponent<engine::RectTransform>();
}

TEST(ProgressBar, TheFillStaysFlushLeftWithItsWidthAndItsChildren)
{
    engine::testing::HeadlessGame game;
    struct Caso
    {
        int tamanho;
        float max, atual, largura, x;
    };
    // The fill is placed by its centre, so keeping its left edge still takes x = (width - full
    // width) / 2. For 45 of 90 on the short bar the width is 60 and x = (60 - 120) / 2 = -30. For
    // 1 of 90 on the long one, 190 / 90 = 2.1 becomes 2 and x = -94.
    for (auto [tamanho, max, atual, largura, x] :
         {Caso{0, 90, 45, 60, -30}, Caso{1, 90, 1, 2, -94}, Caso{0, 90, 90, 120, 0}, Caso{1, 90, 0, 0, -95}})
    {
        ProgressBar& barra = Barra(game, tamanho, 1);
        barra.ShowProgress(max, atual);
        engine::GameObject* fundo = barra.Fundo();
        EXPECT_EQ(Rect(fundo).Size().x, largura) << tamanho << " " << atual;
        EXPECT_EQ(Rect(fundo).Size().y, 16);
        // The child follows the fill's width but keeps its own height of 6.
        EXPECT_EQ(Rect(fundo->Find("Brilho")).Size(), (engine::Vector2{largura, 6}));
        EXPECT_EQ(fundo->GetTransform().LocalPosition().x, x);
    }
    // The layout: full width and the caps at ±15 or ±50.
    for (int tamanho : {0, 1})
    {
        ProgressBar& barra = Barra(game, tamanho, 0);
        // The layout is done on the first frame, so nothing can be measured before this step. A
        // countdown that has only just begun still fills the whole width.
        game.Step();
        EXPECT_EQ(Rect(barra.Fundo()).Size().x, barra.GetWidth());
        const float borda = tamanho == 1 ? 50 : 15;
        EXPECT_EQ(barra.GetGameObject().Find("BordaEsq")->GetTransform().LocalPosition().x, -borda);
        EXPECT_EQ(barra.GetGameObject().Find("BordaDir")->GetTransform().LocalPosition().x, borda);
    }
}

TEST(ProgressBar, TheFillTakesTheColourOfItsThresholdBand)
{
    engine::testing::HeadlessGame game;
    const engine::Color verde{0, 1, 0, 1}, amarelo{1, 1, 0, 1}, vermelho{1, 0, 0, 1};
    ProgressBar& barra = Barra(game, 0, 1);
    // The points run downwards and each one pairs with the colour at the same index. The colour
    // comes from the last point not below the value, so a value equal to a point is already in
    // that point's band: 60 is green, 50 yellow, 20 red.
    barra.pontosEventos = {100, 50, 20};
    barra.coresEventos = {verde, amarelo, vermelho};
    struct Caso
    {
        float valor;
        engine::Color cor;
    };
    for (auto [valor, cor] : {Caso{60, verde}, Caso{50, amarelo}, Caso{20, vermelho}, Caso{0, vermelho}})
    {
        barra.ShowProgress(100, valor);
        EXPECT_EQ(barra.Fundo()->GetComponent<engine::Image>()->color, cor) << valor;
    }
}

TEST(ProgressBar, ACountdownWarnsOnceTwoSecondsBeforeItsEndAndTellsItsEndOnce)
{
    engine::testing::HeadlessGame game;
    engine::GameObject& sons = game.TestScene().CreateObject(zunko::AudioManager::nomeObjeto);
    for (int canal = 0; canal < 4; ++canal)
        sons.AddComponent<engine::AudioSource>();
    // Fetched after the four sources exist; the warning is then looked for on the second one.
    auto canais = sons.GetComponents<engine::AudioSource>();
    auto& ouvinte = game.Spawn<Ouvinte>();

    ProgressBar& barra = Barra(game, 0, 0);
    barra.som = true;
    barra.barEvent = engine::Handle<engine::Component>(&ouvinte);
    int avisos = 0;
    int segundosNoAviso = -1;
    int framesAteOFim = 0;
    // 100 s of frames at 60 per second, ten more than the bar's 90 s, so that a repeated warning
    // or end notice would have time to turn up.
    for (int frame = 0; frame < 100 * 60; ++frame)
    {
        game.Step();
        // Overwritten as long as the bar runs, so it ends up as the number of frames up to the
        // last running one.
        if (barra.run)
            framesAteOFim = frame + 1;
        // A clip on this source is the sign of a warning. Clearing it below lets the same check
        // catch another one.
        if (canais[1]->clip)
        {
            ++avisos;
            segundosNoAviso = barra.segundos;
            EXPECT_TRUE(canais[1]->IsPlaying());
            canais[1]->Stop();
            canais[1]->clip.reset(); // a second warning would set it again
        }
    }
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(segundosNoAviso, 2);
    // Ninety seconds of frames, give or take the first one (the bar starts on its first frame).
    EXPECT_NEAR(framesAteOFim, 90 * 60, 2);
    EXPECT_EQ(barra.segundos, 0);
    EXPECT_FALSE(barra.run);
    using Aviso = std::tuple<std::string, std::string, int, int>;
    // The listener gets the size and type as display names, then the maximum and the current
    // value: 90 s and 0 left.
    EXPECT_EQ(ouvinte.avisos, (std::vector<Aviso>{{"Barra Curta", "Cronômetro", 90, 0}}));
    EXPECT_EQ(Rect(barra.Fundo()).Size().x, 0);
}

TEST(ProgressBar, ProgressNoticesRepeatWhileAtAnEndAndADependentCountdownFollowsItsFeed)
{
    engine::testing::HeadlessGame game;
    auto& ouvinte = game.Spawn<Ouvinte>();
    ProgressBar& progresso = Barra(game, 1, 1);
    progresso.barEvent = engine::Handle<engine::Component>(&ouvinte);
    progresso.pontosMaximo = 10;
    progresso.pontos = 10;
    // One notice per second while the bar is full gives three in 3 s; the extra 0.05 s keeps the
    // third off the edge. At 5 of 10 the bar is at neither end and falls silent.
    game.AdvanceSeconds(3.05);
    EXPECT_EQ(ouvinte.avisos.size(), 3u);
    progresso.pontos = 5;
    game.AdvanceSeconds(2);
    EXPECT_EQ(ouvinte.avisos.size(), 3u);
    EXPECT_EQ(Rect(progresso.Fundo()).Size().x, 95);

    ProgressBar& dependente = Barra(game, 1, 2);
    // Lets the bar start before it is fed, so that its own start-up cannot overwrite the values
    // given next.
    game.Step();
    dependente.SetTempoMax(8);
    EXPECT_EQ(Rect(dependente.Fundo()).Size().x, 190);
    dependente.UpdateTempo(2);
    // 2 of 8 on a bar 190 wide is 47.5, and the fraction is dropped.
    EXPECT_EQ(Rect(dependente.Fundo()).Size().x, 47);
    game.AdvanceSeconds(2); // no tick of its own
    EXPECT_EQ(Rect(dependente.Fundo()).Size().x, 47);
    // A zero or an overflowing maximum never makes the fill wider than the bar or negative.
    dependente.ShowProgress(0, 5);
    EXPECT_EQ(Rect(dependente.Fundo()).Size().x, 0);
    dependente.ShowProgress(10, 20);
    EXPECT_EQ(Rect(dependente.Fundo()).Size().x, 190);
}

// --- Relogio ----------------------------------------------------------------------------------------------

void MontarRelogio(engine::Scene& scene)
{
    engine::GameObject& mostrador = scene.CreateObject("Mostrador");
    auto& dial = mostrador.AddComponent<engine::SpriteRenderer>("art/galeria/relogio_dial.svg");
    // The tint has to be on the sprite before the clock starts, because the clock's material takes
    // its colour from it.
    dial.color = {1, 0.5f, 0.5f, 1};
    auto& relogio = scene.CreateObject("Relogio").AddComponent<zunko::Relogio>();
    relogio.spriteAnimacao = engine::Handle<engine::Component>(&dial);
    relogio.timeTotal = 10;
    relogio.incremetar = false;
}

TEST(Relogio, ACountdownDialGoesFromFullThroughHalfToEmpty)
{
    engine::testing::HeadlessGame game;
    game.RegisterScene("TesteRelogio", "Assets/_Scenes/TesteRelogio.cena", MontarRelogio);
    engine::Scene& cena = game.LoadScene("TesteRelogio");
    auto* relogio = cena.Find("Relogio")->GetComponent<zunko::Relogio>();
    auto* dial = cena.Find("Mostrador")->GetComponent<engine::SpriteRenderer>();
    // Loading the scene has already started the clock, so the sprite now wears the clock's
    // material. The angle is set on that shared object, which is how the test can read it from the
    // dial.
    ASSERT_EQ(dial->material, relogio->material);
    EXPECT_EQ(dial->material->shader, engine::shaders::RadialFill);
    EXPECT_EQ(dial->material->color, dial->color);
    EXPECT_TRUE(relogio->autonomo);
    auto angulo = [&] { return dial->material->GetFloat(zunko::Relogio::parametroAngulo); };
    // The angle runs from 3.14 when full to -3.14 when empty. With 5 of 10 s left it is 3.14 * (2
    // * 5 / 10 - 1) = 0, which is a fill of one half.
    EXPECT_NEAR(angulo(), 3.14f, 1e-3f);
    game.AdvanceSeconds(5);
    EXPECT_NEAR(angulo(), 0, 0.03f);
    EXPECT_NEAR(engine::shaders::RadialFillAmount(*dial->material), 0.5f, 0.01f);
    game.AdvanceSeconds(5.5);
    EXPECT_NEAR(angulo(), -3.14f, 1e-3f);
    EXPECT_LE(relogio->auxTimeTotal, 0);
    game.AdvanceSeconds(1); // it stops at the end
    EXPECT_NEAR(angulo(), -3.14f, 1e-3f);

    // Stepped from outside, clamped at the ends; destroyed, the sprite gets its own material back.
    relogio->SetTime(4, true);
    relogio->Incrementa(3);
    // Counting up from 0 with a total of 4: the steps give 3, then 6, and the third is refused
    // because the total has been reached. The time itself may overshoot; the angle is what stays
    // within its ends.
    relogio->Incrementa(3);
    relogio->Incrementa(3);
    EXPECT_EQ(relogio->auxTimeTotal, 6);
    game.Step();
    EXPECT_NEAR(angulo(), 3.14f, 1e-3f);
    relogio->Decrementa(10);
    // Refused in the same way: the first call took 6 down to -4, already at or below zero.
    relogio->Decrementa(10);
    EXPECT_EQ(relogio->auxTimeTotal, -4);
    game.Destroy(*relogio);
    // Lets the destruction finish. The sprite sits on another object and outlives the clock; it
    // had no material of its own, so it goes back to null.
    game.Step();
    EXPECT_EQ(dial->material, nullptr);
}

// --- The gallery ------------------------------------------------------------------------------------------

TEST(Galeria, EveryPageIsBuiltAndItsTimingWidgetsRun)
{
    engine::testing::HeadlessGame game;
    // The catalogue must know the scene before it can be loaded by name.
    zunko::RegistrarCenas(game.GetEngine().Catalogue());
    game.GetEngine().LoadNow(zunko::nomeCenaGaleria, engine::LoadSceneMode::SINGLE);
    game.AdvanceSeconds(3.5);
    engine::Scene* cena = engine::SceneManager::GetScene(zunko::nomeCenaGaleria);
    ASSERT_NE(cena, nullptr);
    auto* paginador = cena->Find("CanvasGaleria/Painel")->GetComponent<zunko::Paginador>();
    ASSERT_NE(paginador, nullptr);
    EXPECT_EQ(paginador->paginas.size(), zunko::PaginasGaleria().size());
    EXPECT_EQ(paginador->titulo->GetText(), zunko::PaginasGaleria()[0].titulo);
    // With one page the arrows are hidden.
    for (const auto& seta : paginador->setas)
        EXPECT_EQ(seta->ActiveSelf(), paginador->paginas.size() > 1);

    engine::GameObject* pagina = paginador->paginas[0].Get();
    auto* cronometro = pagina->Find("BarraCronometro")->GetComponent<ProgressBar>();
    // The page's bar counts whole seconds down from 10, so three have gone after 3.5 s, while the
    // dial below loses time continuously and stands at 10 - 3.5 = 6.5.
    EXPECT_EQ(cronometro->segundos, 7);
    auto* relogio = pagina->Find("Relogio")->GetComponent<zunko::Relogio>();
    EXPECT_NEAR(relogio->auxTimeTotal, 6.5f, 0.05f);
    auto* contador = pagina->Find("Contador/Leitura")->GetComponent<engine::Text>();
    EXPECT_EQ(contador->GetText(), " 00:02:00");
    // The countdown bar restarts after telling its end to the page.
    game.AdvanceSeconds(6.6);
    // 3.5 s + 6.6 s = 10.1 s, just past the bar's ten seconds and before the page starts it again.
    EXPECT_FALSE(cronometro->run);
    EXPECT_EQ(pagina->Find("ValorCronometro")->GetComponent<engine::Text>()->GetText(),
              "Fim: Cronômetro (Barra Curta) 10/0");
    game.AdvanceSeconds(2);
    // Two seconds are enough for the restart, yet too few for the new run to have counted off its
    // first second.
    EXPECT_EQ(cronometro->segundos, 10);
    EXPECT_TRUE(cronometro->run);
}

} // namespace
