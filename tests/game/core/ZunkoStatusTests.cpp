/*
 * Runs the pet's status model in a headless game and checks how needs, droppings and dirt change
 * with time, how they are saved and restored, and what they trigger on screen. A test usually
 * writes a saved game with Gravar, opens the scene, then runs frames (open ticks of 4 s) or moves
 * the manual clock (closed time, replayed in ticks of 32 s) and compares the static getters,
 * gauges and stored keys. Gravar must come before opening, because loading reads it, and after any
 * Fechar, because unloading saves the pet over it. References to scene components end with Fechar.
 */
#include "PetFixture.h"

#include "engine/core/Log.h"
#include "game/core/Zunko.h"
#include "game/guidance/PainelMensagem.h"
#include "game/guidance/TutorialManager.h"

#include <climits>
#include <limits>

using zunko::DataBase;
namespace Hub = zunko::Hub;
using zunko::ZunkoStatus;
using zunko_test::CocosVisiveis;
using zunko_test::PetTest;
using zunko_test::Salvo;

namespace
{
// The tables below fill this by position, so the field order is part of their meaning: {79, 65,
// 88, 85} is energy, food, health, happiness.
struct Necessidades
{
    float energia, alimentacao, saude, felicidade;
};

// Compares through the static getters, so it works right after loading and needs no reference to
// the component. The checks are non-fatal: one wrong need still lets the other three be reported
// under the same label.
void EsperarNecessidades(const Necessidades& n, const std::string& caso)
{
    EXPECT_FLOAT_EQ(ZunkoStatus::GetEnergia(), n.energia) << caso;
    EXPECT_FLOAT_EQ(ZunkoStatus::GetAlimentacao(), n.alimentacao) << caso;
    EXPECT_FLOAT_EQ(ZunkoStatus::GetSaude(), n.saude) << caso;
    EXPECT_FLOAT_EQ(ZunkoStatus::GetFelicidade(), n.felicidade) << caso;
}
} // namespace

// AddValue takes the amount first and the value second, changes the value in place and returns
// whether it moved. 97 + 5 is cut to 100 and still counts as a change, while 100 + 5 ends where it
// began and returns false.
TEST(ClampedAdd, StaysWithinZeroAndHundredAndRefusesWhatChangesNothing)
{
    struct Caso
    {
        float atual, soma;
        bool mudou;
        float depois;
    };
    for (auto [atual, soma, mudou, depois] :
         {Caso{100, 5, false, 100}, Caso{97, 5, true, 100}, Caso{2, -3, true, 0}, Caso{0, -1, false, 0},
          Caso{50, 0, false, 50}, Caso{50, -10, true, 40}, Caso{100, -0.5f, true, 99.5f},
          Caso{0, 0.5f, true, 0.5f}})
    {
        float valor = atual;
        EXPECT_EQ(ZunkoStatus::AddValue(soma, valor), mudou) << atual << " + " << soma;
        EXPECT_FLOAT_EQ(valor, depois) << atual << " + " << soma;
    }
}

TEST_F(PetTest, AddWithSetupRefreshesTheGaugeOnlyWhenSomethingChanged)
{
    Gravar({.energia = 97, .saude = 2});
    ZunkoStatus& status = AbrirEIniciar();
    EXPECT_FLOAT_EQ(Medidor("energia").GetPercentage(), 97); // the panel is refreshed at start

    EXPECT_TRUE(status.AddEnergia(5, true));
    EXPECT_FLOAT_EQ(ZunkoStatus::GetEnergia(), 100);
    EXPECT_FLOAT_EQ(Medidor("energia").GetPercentage(), 100);

    // 42 is a marker that differs from the real energy of 100. The refused add must leave it
    // alone; a refresh would put the gauge back to 100.
    Medidor("energia").SetValue(42);
    EXPECT_FALSE(status.AddEnergia(5, true));
    EXPECT_FLOAT_EQ(Medidor("energia").GetPercentage(), 42);

    EXPECT_TRUE(status.AddSaude(-3, true));
    EXPECT_FLOAT_EQ(ZunkoStatus::GetSaude(), 0);
    EXPECT_FLOAT_EQ(Medidor("saude").GetPercentage(), 0);

    EXPECT_TRUE(status.AddFelicidade(-10, false)); // without setup the gauge keeps its value
    EXPECT_FLOAT_EQ(Medidor("felicidade").GetPercentage(), 100);
}

// A long frame must not run several ticks at once, nor lose the time it could not use. The 9 s
// frame spends 4 s on its tick and carries 5 s over.
TEST_F(PetTest, RunsAtMostOneTickPerFrame)
{
    Gravar({});
    ZunkoStatus& status = AbrirEIniciar();
    // The first frame has already added its own time, so the test compares with these starting
    // values instead of assuming zero.
    const int antes = status.countCoco;
    const float resto = status.timeRunning;

    engine::Time::SetTimeScale(540); // one frame of 9 s
    game->Step();
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(status.countCoco, antes + 1);
    EXPECT_NEAR(status.timeRunning, resto + 5, 1e-3);

    // This frame adds only one fixed step, but the 5 s carried over already cover a tick, which
    // leaves 1 s plus that step.
    game->Step(); // the surplus gives the next frame its tick
    EXPECT_EQ(status.countCoco, antes + 2);
    EXPECT_NEAR(status.timeRunning, resto + 1 + engine::Time::FixedStep, 1e-3);

    // The leftover of about 1 s plus 40 s makes 41 s, enough for ten ticks of 4 s; with the two
    // before, that is twelve.
    game->AdvanceSeconds(40); // at normal speed one tick every 4 s
    EXPECT_EQ(status.countCoco, antes + 12);
}

TEST_F(PetTest, NeedsMoveAtTheAwakeAsleepAndDirtyRates)
{
    struct Caso
    {
        const char* nome;
        Salvo salvo;
        int ticks;
        Necessidades esperado;
    };
    // A need drops one step per full interval, awake every 20 ticks for energy, 12 for food, 35
    // for health and 28 for happiness, and partial intervals give nothing. In the dirty case 70
    // ticks make 3, 5, 2 and 2 steps; health loses two points per step, hence 97, 95, 96, 98. The
    // sleeper gains its missing 90 points in 270 ticks and then stays at 100.
    const Caso casos[] = {
        // Awake and clean (dirt held off): 420 ticks = 21 energy, 35 food, 12 health, 15 happiness steps.
        {"acordado", {}, 420, {79, 65, 88, 85}},
        // Asleep: energy +1 every 3 ticks up to 100; the others at the asleep rates.
        {"dormindo", {.energia = 10, .dormindo = true}, 420, {100, 70, 89, 86}},
        // Dirty: two points of health per step.
        {"sujo", {.countSujo = 135}, 70, {97, 95, 96, 98}},
    };
    for (const Caso& caso : casos)
    {
        SCOPED_TRACE(caso.nome);
        // The hook runs while the scene is being built, so it has to be set before AbrirEIniciar.
        // Without the high limit a clean, awake pet would turn dirty at tick 135 and lose health
        // at the doubled rate for the rest of the 420.
        configurar = [&](ZunkoStatus& s)
        {
            if (caso.salvo.countSujo == 0)
                s.sujoTempo = 100000;
        };
        Gravar(caso.salvo);
        AbrirEIniciar();
        EXPECT_EQ(Hub::Zunko()->IsSujo(), caso.salvo.countSujo > 0);
        Ticks(caso.ticks);
        EsperarNecessidades(caso.esperado, caso.nome);
        EXPECT_FLOAT_EQ(Medidor("alimentacao").GetPercentage(), caso.esperado.alimentacao);
        // Unloading here, before the next round's Gravar, keeps this case's final state from being
        // saved over the next case's starting values.
        Fechar();
    }
}

// Checks both sides of the limit: still clean after 134 awake ticks, dirty on the 135th.
TEST_F(PetTest, GetsDirtyAfterItsAwakeTicks)
{
    Gravar({});
    ZunkoStatus& status = AbrirEIniciar();
    Ticks(134);
    EXPECT_FALSE(Hub::Zunko()->IsSujo());
    Ticks(1);
    EXPECT_TRUE(Hub::Zunko()->IsSujo());
    EXPECT_EQ(status.countSujo, 135);
}

// A dropping comes every 150 ticks, so the third arrives at tick 150. The next 450 ticks are time
// for three more, yet both the count and the visible objects stay at three.
TEST_F(PetTest, NeverMakesAFourthDropping)
{
    Gravar({.coco = 2});
    ZunkoStatus& status = AbrirEIniciar();
    EXPECT_EQ(CocosVisiveis(cocos), 2);
    Ticks(150);
    EXPECT_EQ(ZunkoStatus::GetCoco(), 3);
    EXPECT_EQ(CocosVisiveis(cocos), 3);
    Ticks(450);
    EXPECT_EQ(ZunkoStatus::GetCoco(), 3);
    EXPECT_EQ(CocosVisiveis(cocos), 3); // the box has room for four
    EXPECT_EQ(status.countCoco, 0);
}

TEST_F(PetTest, CatchesUpOnClosedTime)
{
    constexpr double DezAnos = 10.0 * 365 * 86400;
    struct Caso
    {
        const char* nome;
        Salvo salvo;
        double fechado;
        Necessidades esperado;
        int coco, countCoco;
        float timeRunning;
    };
    // Closed ticks use the awake intervals: 350 of them make 17 energy, 29 food, 10 health and 12
    // happiness steps, and 350 = 2 × 150 + 50 gives two droppings with 50 ticks counted towards
    // the next. Ten years of 365 days are 315,360,000 s, exactly 9,855,000 ticks, so no time is
    // left over and the dropping counter ends at 0.
    const Caso casos[] = {
        // 100 s: 3 closed ticks; what is left over becomes open time: 4 × 0.125 / 32.
        {"100 s", {}, 100, {100, 100, 100, 100}, 0, 3, 0.015625f},
        // 350 closed ticks; a dirty pet loses health twice as fast.
        {"350 ticks", {}, 350 * 32, {83, 71, 90, 88}, 2, 50, 0},
        {"350 ticks sujo", {.countSujo = 135}, 350 * 32, {83, 71, 80, 88}, 2, 50, 0},
        // Ten years: everything runs out and stops at 0; asleep, energy stops at 100.
        {"dez anos acordado", {.coco = 1}, DezAnos, {0, 0, 0, 0}, 3, 9855000 % 150, 0},
        {"dez anos dormindo",
         {.energia = 10, .dormindo = true},
         DezAnos,
         {100, 0, 0, 0},
         3,
         9855000 % 150,
         0},
    };
    for (const Caso& caso : casos)
    {
        SCOPED_TRACE(caso.nome);
        Gravar(caso.salvo);
        // Moved after Gravar has set the checkpoint, so the whole advance counts as closed time.
        // The clock keeps running on from case to case, which does no harm because each Gravar
        // sets a new checkpoint.
        relogio.AdvanceSeconds(caso.fechado);
        ZunkoStatus& status = Abrir(); // recovered, not yet started
        EsperarNecessidades(caso.esperado, caso.nome);
        EXPECT_EQ(ZunkoStatus::GetCoco(), caso.coco);
        EXPECT_EQ(status.countCoco, caso.countCoco);
        EXPECT_FLOAT_EQ(status.timeRunning, caso.timeRunning);
        EXPECT_EQ(status.countSujo, caso.salvo.countSujo); // no dirt while closed
        // Loading leaves the care tip counter two short of its limit, so the first tip can come on
        // the second tick after the start.
        EXPECT_EQ(status.countEducacional, status.educacionalTempo - 2);
        Fechar();
    }
}

// The clock is set back an hour after the save, which makes the elapsed time negative. The model
// must log it, add no open time and leave the needs as saved.
TEST_F(PetTest, ClockBehindTheCheckpointReplaysNothing)
{
    Gravar({.felicidade = 50});
    relogio.AdvanceSeconds(-3600);
    engine::LogCapture log;
    ZunkoStatus& status = Abrir();
    EXPECT_TRUE(log.Contains("antes do ponto de controle"));
    EXPECT_FLOAT_EQ(status.timeRunning, 0);
    EXPECT_FLOAT_EQ(ZunkoStatus::GetFelicidade(), 50);
}

TEST_F(PetTest, SavesOnPauseAndRecoversOnResume)
{
    Gravar({});
    ZunkoStatus& status = AbrirEIniciar();
    status.AddFelicidade(-30, false);
    // Moves the clock off the checkpoint that Gravar wrote, so the timestamp check below passes
    // only if the pause stored a new one.
    relogio.AdvanceSeconds(60);
    game->Pause();
    EXPECT_FLOAT_EQ(DataBase::GetStatusFelicidade(), 70);
    EXPECT_EQ(DataBase::GetTimestamp(), zunko::TimeManager::ParaBinario(relogio.Now()));
    EXPECT_EQ(lembretes->Pending().size(), 3u);

    status.AddFelicidade(-30, false); // not saved: the recovery reads the store again
    // The clock has not moved since the pause, so there is nothing to replay: 70 comes straight
    // from the store and replaces the 40 held in memory.
    game->Resume();
    EXPECT_TRUE(lembretes->Pending().empty());
    EXPECT_FLOAT_EQ(ZunkoStatus::GetFelicidade(), 70);
    EXPECT_FLOAT_EQ(Medidor("felicidade").GetPercentage(), 70);
}

// Thirty days are 81,000 closed ticks, far more than needed to empty every need and reach the
// limit of three droppings. The scene stays loaded throughout, so the litter box, mood and gauge
// must be refreshed by the resume itself, not by Start.
TEST_F(PetTest, ResumingShowsTheReplayedDroppingsAndMood)
{
    Gravar({});
    AbrirEIniciar();
    EXPECT_EQ(Hub::Zunko()->GetHumor(), zunko::Humor::FELIZ);
    game->Pause();
    relogio.AdvanceSeconds(30.0 * 86400); // everything runs out, three droppings
    game->Resume();
    EXPECT_EQ(ZunkoStatus::GetCoco(), 3);
    EXPECT_EQ(CocosVisiveis(cocos), 3);
    EXPECT_EQ(Hub::Zunko()->GetHumor(), zunko::Humor::TRISTE);
    EXPECT_FLOAT_EQ(Medidor("felicidade").GetPercentage(), 0);
}

TEST_F(PetTest, SavesWhenItsSceneIsUnloaded)
{
    Gravar({});
    ZunkoStatus& status = AbrirEIniciar();
    status.AddFelicidade(-20, false);
    status.SetSujo();
    // Copied now because Fechar destroys the component that holds it.
    const int sujoTempo = status.sujoTempo;
    Fechar();
    EXPECT_FLOAT_EQ(DataBase::GetStatusFelicidade(), 80);
    EXPECT_EQ(DataBase::GetCountSujo(), sujoTempo);
    EXPECT_EQ(lembretes->Pending().size(), 3u);
}

TEST_F(PetTest, QuittingSavesOnce)
{
    Gravar({});
    ZunkoStatus& status = AbrirEIniciar();
    status.AddFelicidade(-10, false);
    game->GetEngine().SendQuit();
    EXPECT_TRUE(zunko::BotaoManager::isQuitting);
    EXPECT_FLOAT_EQ(DataBase::GetStatusFelicidade(), 90);

    // Memory now holds 80 while the store holds 90, so a second save during shutdown would show up
    // in the last check.
    status.AddFelicidade(-10, false); // the teardown while quitting must not save this
    game->GetEngine().Shutdown();
    EXPECT_FLOAT_EQ(DataBase::GetStatusFelicidade(), 90);
}

TEST_F(PetTest, MinigameCostAndRewardApplyOnceOnReturn)
{
    Gravar({.energia = 5, .felicidade = 50});
    AbrirEIniciar();
    Fechar(); // the minigame replaces the pet's screen
    // Written after Fechar, as the minigame would do it, so that the next opening finds it and
    // applies the result.
    DataBase::SetMinigameCompleted(zunko::Minigame::CORRIDA);

    ZunkoStatus& status = AbrirEIniciar();
    // The net change is 13 less food, 15 less health and 15 more happiness; energy starts at 5 and
    // stops at 0 instead of going negative.
    EsperarNecessidades({0, 87, 85, 65}, "CORRIDA");
    EXPECT_EQ(status.countSujo, 25);
    // The fallback of 99 tells a key that was reset to -1 from one that is absent.
    EXPECT_EQ(store->GetInt("zunkopet_01_minigameCompleted", 99), -1);

    // Opening again must find nothing left to apply; a second round would lower food and health
    // and add to the dirt counter once more.
    Fechar();
    ZunkoStatus& again = AbrirEIniciar();
    EsperarNecessidades({0, 87, 85, 65}, "de novo");
    EXPECT_EQ(again.countSujo, 25);
}

// An unknown minigame number is logged and cleared to -1 without touching the needs, and the rest
// of the start still has to happen: gauges filled, droppings shown and the balloon counter ready
// for its first check.
TEST_F(PetTest, StoredMinigameThreeOrMoreIsInvalid)
{
    Gravar({.saude = 40, .coco = 2});
    store->SetInt("zunkopet_01_minigameCompleted", 3);
    engine::LogCapture log;
    ZunkoStatus& status = AbrirEIniciar();
    EXPECT_TRUE(log.Contains("Minigame inválido"));
    EXPECT_EQ(store->GetInt("zunkopet_01_minigameCompleted", 99), -1);
    EsperarNecessidades({100, 100, 40, 100}, "inválido");
    // The failure does not leave the screen half prepared.
    EXPECT_FLOAT_EQ(Medidor("saude").GetPercentage(), 40);
    EXPECT_EQ(CocosVisiveis(cocos), 2);
    EXPECT_GE(status.countBalao, status.balaoTempo);
}

// The limit is exclusive: exactly 20 is refused, 20.5 is enough.
TEST_F(PetTest, MinigameNeedsEnergyAboveTwenty)
{
    Gravar({.energia = 20});
    ZunkoStatus& status = AbrirEIniciar();
    EXPECT_FALSE(status.CheckPlayMinigame());
    EXPECT_EQ(Hub::Zunko()->GetCabeca(), zunko::Cabeca::NEGACAO); // the pet refuses
    status.AddEnergia(0.5f, false);
    EXPECT_TRUE(status.CheckPlayMinigame());
}

// No Gravar here: the empty store is what makes this a fresh install. Until the tutorial is marked
// complete, each opening writes the first-run values again.
TEST_F(PetTest, FreshInstallStartsFromTheFirstRunValuesUntilTheTutorialIsDone)
{
    game->RegisterScene("Tutorial", "Testes/Tutorial",
                        [](engine::Scene& scene)
                        { scene.CreateObject("Tutorial").AddComponent<zunko::TutorialManager>(); });
    configurar = [](ZunkoStatus& s) { s.tutorialScene = "Tutorial"; };
    engine::LogCapture log;
    ZunkoStatus& status = AbrirEIniciar();
    EXPECT_FALSE(log.Contains("moedas")) << "the coin counter must find the coins the status model wrote";
    EXPECT_EQ(DataBase::GetMoedas(), 200);
    EsperarNecessidades({75, 80, 50, 90}, "primeira vez");
    EXPECT_EQ(ZunkoStatus::GetCoco(), 1);
    EXPECT_EQ(CocosVisiveis(cocos), 1);
    for (int contador : {status.countEnergia, status.countAlimentacao, status.countSaude,
                         status.countFelicidade, status.countSujo, status.countCoco, status.countEducacional})
        EXPECT_EQ(contador, 0);

    ASSERT_TRUE(Hub::TutorialManager()) << "the tutorial opens as a pop-up";
    EXPECT_EQ(zunko::TelaManager::previousTela.Valor(), std::vector<std::string>{"Tutorial"});
    // Three ticks are one more than a normal start needs for its first care tip, so a counter
    // still at 0 shows that it is held.
    Ticks(3);
    EXPECT_EQ(status.countEducacional, 0) << "care tips wait while the tutorial runs";

    // Closing and coming back before the tutorial is done starts over, wallet included.
    DataBase::GastaMoedas(50);
    // Leaves 150 coins and 70 energy behind; the next opening must bring back 200 and 75, not
    // these.
    status.AddEnergia(-5, false);
    // Closed as the back button closes a pop-up: off the back stack, then unloaded.
    zunko::TelaManager::previousTela->pop_back();
    game->GetEngine().QueueUnload("Tutorial");
    Fechar();
    EXPECT_FALSE(Hub::TutorialManager());
    ZunkoStatus& outra = AbrirEIniciar();
    EXPECT_EQ(DataBase::GetMoedas(), 200);
    EsperarNecessidades({75, 80, 50, 90}, "sem tutorial");

    // Once it is done, the saved state is what comes back.
    DataBase::SetTutorialCompleted();
    DataBase::GastaMoedas(50);
    outra.AddEnergia(-5, false);
    game->GetEngine().QueueUnload("Tutorial");
    Fechar();
    AbrirEIniciar();
    EXPECT_EQ(DataBase::GetMoedas(), 150);
    EsperarNecessidades({70, 80, 50, 90}, "com tutorial");
}

// Looks at the counter on both sides of the first frame: loading restores the saved 2, and Start
// then clears it for a sleeping pet.
TEST_F(PetTest, StartingAsleepDiscardsTheEnergyCounter)
{
    Gravar({.countEnergia = 2, .dormindo = true});
    ZunkoStatus& status = Abrir();
    EXPECT_EQ(status.countEnergia, 2);
    game->Step();
    EXPECT_EQ(status.countEnergia, 0);
}

TEST_F(PetTest, CleaningDroppingsAndPettingPayCoins)
{
    Gravar({.felicidade = 50, .coco = 2, .moedas = 10});
    ZunkoStatus& status = AbrirEIniciar();
    status.LimpaCocoBonus();
    EXPECT_EQ(ZunkoStatus::GetCoco(), 1);
    EXPECT_EQ(CocosVisiveis(cocos), 1);
    EXPECT_EQ(DataBase::GetMoedas(), 11);
    status.LimpaCocoBonus();
    status.LimpaCocoBonus(); // none left: nothing happens, nothing is paid
    EXPECT_EQ(ZunkoStatus::GetCoco(), 0);
    EXPECT_EQ(DataBase::GetMoedas(), 12);

    status.CarinhoBonus();
    EXPECT_FLOAT_EQ(ZunkoStatus::GetFelicidade(), 58);
    EXPECT_FLOAT_EQ(Medidor("felicidade").GetPercentage(), 58);
    // This and the petting above pay 2 coins between them, from 12 to 14.
    status.EnsaboadoBonus();
    EXPECT_EQ(DataBase::GetMoedas(), 14);
}

// A mood sound sets countHumor to 4, and it then falls by one per tick, so a new sound can start
// only from 0. Over 200 ticks the happy and the sad pet must play at least once and the neutral
// one never.
TEST_F(PetTest, MoodSoundsHaveAFourTickCooldownAndOnlyForHappyOrSadMoods)
{
    configurar = [](ZunkoStatus& s) { s.sujoTempo = 100000; };
    for (float felicidade : {100.0f, 10.0f, 40.0f})
    {
        SCOPED_TRACE(felicidade);
        Gravar({.felicidade = felicidade});
        ZunkoStatus& status = AbrirEIniciar();
        bool tocou = false;
        int anterior = status.countHumor;
        for (int i = 0; i < 200; ++i)
        {
            Ticks(1);
            const int agora = status.countHumor;
            // While the counter is above 0 it may only count down; a jump back to 4 here would
            // mean a sound cut the pause short.
            if (anterior > 0)
                EXPECT_EQ(agora, anterior - 1);
            else
                EXPECT_TRUE(agora == 0 || agora == 4);
            tocou = tocou || agora == 4;
            anterior = agora;
        }
        EXPECT_EQ(tocou, felicidade != 40.0f) << "a neutral mood plays nothing";
        Fechar();
    }
}

// The order of the needs decides, not how low they are: health at 15 gets the balloon although
// food and energy are both at 10. With nothing critical the counter goes back to 0 and a full wait
// begins.
TEST_F(PetTest, BalloonGoesToTheFirstCriticalNeedInOrder)
{
    Gravar({.energia = 10, .alimentacao = 10, .saude = 15});
    ZunkoStatus& status = AbrirEIniciar();
    Ticks(1); // the first awake tick checks the balloons
    EXPECT_TRUE(baloes["saude"]->IsActiveLoop());
    EXPECT_FALSE(baloes["alimentacao"]->IsActiveLoop());
    EXPECT_FALSE(baloes["energia"]->IsActiveLoop());
    EXPECT_TRUE(zunko::BalaoNotificacao::IsAnimado());
    EXPECT_EQ(status.countBalao, status.balaoTempo + 1);
    Fechar();

    Gravar({});
    ZunkoStatus& calma = AbrirEIniciar();
    Ticks(1);
    EXPECT_EQ(calma.countBalao, 0) << "nothing critical: wait another round";
}

TEST_F(PetTest, CareTipComesTwoTicksAfterStartAndNeverWhileAsleep)
{
    for (bool dormindo : {false, true})
    {
        SCOPED_TRACE(dormindo);
        Gravar({.felicidade = 15, .dormindo = dormindo});
        AbrirEIniciar();
        Ticks(1);
        EXPECT_FALSE(Hub::PainelMensagem()->IsActive());
        Ticks(1);
        EXPECT_EQ(Hub::PainelMensagem()->IsActive(), !dormindo);
        Fechar();
    }
}

// Reads a second store opened from the file, so the values must really have been committed: 10 + 2
// coins, 3 - 2 droppings and 40 + 20 food, together with a current checkpoint.
TEST_F(PetTest, ACareActionAndItsEffectReachTheSaveInTheSameFrame)
{
    // A crash right after the frame must not keep the coins of cleaned droppings with the droppings back.
    Gravar({.alimentacao = 40, .coco = 3, .moedas = 10});
    ZunkoStatus& status = AbrirEIniciar();
    status.LimpaCocoBonus();
    status.LimpaCocoBonus();
    status.AddAlimentacao(20, true);
    game->Step(); // the end-of-frame commit; no pause, no quit
    auto copia = engine::PreferenceStore::OpenExisting(store->Path());
    EXPECT_EQ(copia->GetInt(DataBase::key_moedas), 12);
    EXPECT_EQ(copia->GetInt(DataBase::key_status + "coco"), 1);
    EXPECT_FLOAT_EQ(copia->GetFloat(DataBase::key_status + "alimentacao"), 60);
    EXPECT_EQ(copia->GetString(DataBase::key_timestamp),
              std::to_string(zunko::TimeManager::ParaBinario(relogio.Now())));

    // Nothing moved: nothing is written again.
    game->Step();
    EXPECT_FALSE(store->HasPendingChanges());
}

// Each bad value goes to the nearest end of its range, except NaN, which has none and falls back
// to 100. Saving a valid game first means the nine keys overwritten here are the only ones out of
// range.
TEST_F(PetTest, LoadedValuesOutsideTheirRangesAreCorrectedOnceWithAWarning)
{
    Gravar({});
    store->SetFloat(DataBase::key_status + "energia", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat(DataBase::key_status + "alimentacao", std::numeric_limits<float>::infinity());
    store->SetFloat(DataBase::key_status + "saude", 1e30f);
    store->SetFloat(DataBase::key_status + "felicidade", -150);
    store->SetInt(DataBase::key_count + "alimentacao", INT_MIN);
    store->SetInt(DataBase::key_count + "sujo", INT_MAX);
    store->SetInt(DataBase::key_status + "coco", -5);
    store->SetInt(DataBase::key_moedas, -50);
    store->SetInt(DataBase::key_item_estoque + "RACAO", -3);
    store->Commit();
    engine::LogCapture log;
    Abrir();
    EXPECT_FLOAT_EQ(ZunkoStatus::GetEnergia(), 100) << "a NaN goes back to the unwritten value";
    EXPECT_FLOAT_EQ(ZunkoStatus::GetAlimentacao(), 100);
    EXPECT_FLOAT_EQ(ZunkoStatus::GetSaude(), 100);
    EXPECT_FLOAT_EQ(ZunkoStatus::GetFelicidade(), 0);
    EXPECT_EQ(ZunkoStatus::GetCoco(), 0);
    EXPECT_EQ(DataBase::GetMoedas(), 0);
    EXPECT_EQ(DataBase::GetEstoqueItem("RACAO"), 0);
    EXPECT_EQ(DataBase::GetCountSujo(), DataBase::maximoContador);
    EXPECT_EQ(DataBase::GetCountAlimentacao(), 0);
    // Counted after the getters above have read several of the keys again, so a warning repeated
    // on each read would push the total past nine.
    int avisos = 0;
    for (const auto& linha : log.Lines())
        avisos += linha.find("fora da faixa") != std::string::npos ? 1 : 0;
    EXPECT_EQ(avisos, 9) << "one warning per key, however often it is read";
    game->Step();
    game->Pause();
    // The reminder is at a sane time, after the pause.
    auto pendentes = lembretes->Pending();
    ASSERT_EQ(pendentes.size(), 3u);
    EXPECT_GE(pendentes[0].atLocal.Year(), 2024);
    EXPECT_LE(pendentes[0].atLocal.Year(), 2025);
}
