/*
 * Plays through the pet's care on its own screen: litter box, sponge, shower, washing and sleep. A
 * test opens the screen on a save with chosen values, acts by pointer or by calling the pet
 * directly, lets time pass and compares the scene's objects with the stored status and coins. Many
 * waits sit just before or just after a timed change, so their lengths depend on the pet's own
 * timings. Tests that run several cases unload the scene after each one, so the next opens from
 * its own save.
 */
#include "TelaZunkoFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/BrilhoSono.h"
#include "game/core/Esponja.h"
#include "game/scenes/Cenas.h"

#include "game/core/Zunko.h"
#include <functional>

using namespace zunko;
using zunko_pet_test::Salvo;
using zunko_pet_test::TelaZunkoTest;

namespace
{
// World positions the pointer aims at. They have to agree with where the scene puts its objects;
// the sponge's is also compared with the object's position after a release.
constexpr engine::Vector2 caixa{3.45f, -1.55f};
constexpr engine::Vector2 casinha{-3.0f, 0.1f};
constexpr engine::Vector2 esponja{3.2f, -1.7f};
constexpr engine::Vector2 chuveiro{1.7f, 1.55f};
constexpr engine::Vector2 foraDoPet{-2.6f, -0.6f};
} // namespace

TEST_F(TelaZunkoTest, EachClickOnTheLitterBoxCleansOneDroppingForOneCoin)
{
    Abrir({.coco = 3});
    const int moedas = DataBase::GetMoedas();
    // Counts the objects on show rather than asking the status, so that a count that changes
    // without its picture is noticed.
    auto visiveis = [&]
    {
        int n = 0;
        for (const char* nome :
             {"ItensQuintal/Caixinha/Banheirinho/Coco1", "ItensQuintal/Caixinha/Banheirinho/Coco2",
              "ItensQuintal/Caixinha/Banheirinho/Coco3"})
            n += Objeto(nome).ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(visiveis(), 3);
    // One click more than there are droppings. On the fourth, max(0, 3 - 4) keeps the expected
    // count at 0 and min(4, 3) keeps the pay at three coins.
    for (int i = 1; i <= 4; ++i)
    {
        Clicar(caixa);
        EXPECT_EQ(ZunkoStatus::GetCoco(), std::max(0, 3 - i)) << i;
        EXPECT_EQ(visiveis(), std::max(0, 3 - i)) << i;
        EXPECT_EQ(DataBase::GetMoedas(), moedas + std::min(i, 3)) << "a click on an empty box pays nothing";
    }
}

// Becoming clean shows: the last dropping gone or a dirty pet rinsed bursts sparkles and the pet hops; a
// dropping left in the box or a clean pet washed does not.
TEST_F(TelaZunkoTest, BecomingCleanSparklesAndHops)
{
    struct Caso
    {
        int coco;
        bool banho;
        bool sujo;
        bool festa;
    };
    // The second and fourth cases are the controls: one dropping is still left of two, and the
    // washed pet was never dirty.
    for (auto [coco, banho, sujo, festa] : {Caso{1, false, false, true}, Caso{2, false, false, false},
                                            Caso{0, true, true, true}, Caso{0, true, false, false}})
    {
        SCOPED_TRACE(testing::Message() << "coco " << coco << " banho " << banho << " sujo " << sujo);
        Zunko& zunko = Abrir({.coco = coco, .ambiente = banho ? Ambiente::PETSHOP : Ambiente::QUINTAL});
        if (sujo)
            Status().SetSujo();
        game->AdvanceSeconds(1); // past the opening's own reactions
        if (banho)
        {
            // The waits follow the wash: the dirt goes 1 s after soaping and the rinse lasts 3 s,
            // each with a small margin. The checks come right after, while the sparkles and the
            // hop are still going.
            zunko.Ensaboar();
            game->AdvanceSeconds(1.05);
            zunko.Enxaguar();
            game->AdvanceSeconds(3.05);
        }
        else
            Clicar(caixa);
        EXPECT_EQ(zunko.brilhos->ParticleCount() > 0, festa);
        EXPECT_EQ(zunko.animatorCorpo->CurrentState() == "pulo", festa);
        // The unload is only queued, so it needs the step after it to be carried out before the
        // next case opens the screen.
        game->GetEngine().QueueUnload(nomeCenaZunko);
        game->Step();
    }
}

TEST_F(TelaZunkoTest, TheSpongeSumsItsRubbingOverSeveralTouchesOfOnePress)
{
    Zunko& zunko = Abrir({.ambiente = Ambiente::PETSHOP});
    Esponja& sabao = *Objeto("ItensPetShop/Esponja").GetComponent<Esponja>();
    Pressionar(esponja);
    Mover({esponja.x + 0.5f, esponja.y});
    Mover(naBarriga);
    game->AdvanceSeconds(0.3);
    Mover(foraDoPet);
    // Time off the pet must not count. If it did, 0.3 s + 0.5 s would already pass the 0.5 s
    // needed, and the pet would be soaped here.
    game->AdvanceSeconds(0.5);
    EXPECT_FALSE(sabao.IsTriggering());
    EXPECT_FALSE(zunko.IsEnsaboado()) << "0.3 s of rubbing is not enough";
    Mover(naBarriga);
    game->AdvanceSeconds(0.3);
    EXPECT_TRUE(zunko.IsEnsaboado()) << "0.3 s + 0.3 s > 0.5 s";
    EXPECT_TRUE(zunko.ensaboandoParticles->GetGameObject().ActiveSelf());
    Soltar(naBarriga);
    EXPECT_EQ(Objeto("ItensPetShop/Esponja").GetTransform().Position(), esponja)
        << "back where the press began";
    // Letting go clears the rubbing time along with the position, which is what the second half of
    // the test relies on.
    EXPECT_EQ(sabao.ContBucha(), 0);

    // A new press starts counting from zero.
    zunko.Enxaguar();
    // Longer than the 3 s rinse, so the pet can be soaped again; otherwise the last check would
    // pass for the wrong reason.
    game->AdvanceSeconds(3.1);
    ASSERT_FALSE(zunko.IsEnsaboado());
    // Two presses of 0.3 s each. Added together they would be enough, so the pet stays dry only if
    // each release resets the count.
    for (int toque = 0; toque < 2; ++toque)
    {
        Pressionar(esponja);
        Mover({esponja.x + 0.5f, esponja.y});
        Mover(naBarriga);
        game->AdvanceSeconds(0.3);
        Soltar(naBarriga);
    }
    EXPECT_FALSE(zunko.IsEnsaboado());
}

TEST_F(TelaZunkoTest, HoldingTheShowerPulsesTheRinseOncePerSecond)
{
    Zunko& zunko = Abrir({.ambiente = Ambiente::PETSHOP});
    engine::GameObject& gotas = Objeto("ItensPetShop/Chuveiro/GotasDeAgua");
    zunko.Ensaboar();
    Pressionar(chuveiro);
    EXPECT_TRUE(gotas.ActiveSelf());
    game->AdvanceSeconds(0.9);
    EXPECT_TRUE(zunko.IsEnsaboado()) << "no pulse before one second";
    // Brings the hold to 1.05 s, just past the first pulse, which takes the soap off and starts
    // the rinse.
    game->AdvanceSeconds(0.15);
    EXPECT_FALSE(zunko.IsEnsaboado());
    EXPECT_FALSE(zunko.IsEnxaguado()) << "the rinse runs for 3 s";
    // The rinse begun at 1 s ends at 4 s. The pulses at 2 s and 3 s must not start it anew, or it
    // would still be running at the 4.1 s check below.
    game->AdvanceSeconds(2.45); // held 3.5 s: three pulses, only the first could act
    EXPECT_FALSE(zunko.IsEnxaguado());
    game->AdvanceSeconds(0.6);
    ASSERT_TRUE(zunko.IsEnxaguado());
    EXPECT_FALSE(zunko.ensaboandoParticles->GetGameObject().ActiveSelf());

    // Still held: the pulse at 5 s rinses a pet soaped again.
    zunko.Ensaboar();
    // 4.1 s + 0.8 s = 4.9 s of holding, still short of the fifth pulse; the next 0.35 s carries it
    // to 5.25 s.
    game->AdvanceSeconds(0.8);
    EXPECT_TRUE(zunko.IsEnsaboado());
    game->AdvanceSeconds(0.35);
    EXPECT_FALSE(zunko.IsEnsaboado());
    Soltar(chuveiro);
    EXPECT_FALSE(gotas.ActiveSelf());
}

TEST_F(TelaZunkoTest, AWashPaysOnlyForADirtyPetRinsedInThePetShop)
{
    struct Caso
    {
        bool sujo;
        bool sai;
        int bonus;
    };
    // The coin needs both conditions: the second pet was clean to begin with, and the third leaves
    // the pet shop soaped but not rinsed.
    for (auto [sujo, sai, bonus] : {Caso{true, false, 1}, Caso{false, false, 0}, Caso{true, true, 0}})
    {
        SCOPED_TRACE(testing::Message() << "sujo " << sujo << " sai " << sai);
        Zunko& zunko = Abrir({.ambiente = Ambiente::PETSHOP});
        if (sujo)
            Status().SetSujo();
        ASSERT_EQ(zunko.IsSujo(), sujo);
        ASSERT_EQ(zunko.sujeiras[0]->ActiveSelf(), sujo);
        const int moedas = DataBase::GetMoedas();
        zunko.Ensaboar();
        game->AdvanceSeconds(1.05);
        // Since the dirt is gone before the rinse, the pay cannot depend on the pet still being
        // dirty when the rinse ends.
        EXPECT_FALSE(zunko.IsSujo()) << "the dirt goes 1 s after soaping, before the rinse";
        EXPECT_FALSE(zunko.sujeiras[0]->ActiveSelf());
        if (sai)
        {
            // The environment has to change first, as the call below deals with a pet that is no
            // longer in the pet shop. It ends the soaping at once, with no rinse and no coin.
            DataBase::SetAmbiente(Ambiente::QUINTAL);
            zunko.CheckSaiuSemEnxaguar();
            EXPECT_FALSE(zunko.IsEnsaboado());
            EXPECT_TRUE(zunko.IsEnxaguado());
        }
        else
        {
            zunko.Enxaguar();
            zunko.Ensaboar(); // while the rinse runs: nothing
            game->AdvanceSeconds(3.05);
        }
        EXPECT_EQ(DataBase::GetMoedas(), moedas + bonus);
        EXPECT_EQ(Status().countSujo, 0);
        game->GetEngine().QueueUnload(nomeCenaZunko);
        game->Step();
    }
}

TEST_F(TelaZunkoTest, SleepingSwapsThePetAndTheYardForTheSleepingDoghouseAndBack)
{
    // Health of 15 is low enough to count as sick, which brings out the thermometer and the sad
    // mood on the sleeping doghouse.
    Zunko& zunko = Abrir({.saude = 15});
    engine::GameObject& dormindo = Objeto("CasinhaDormindo");
    ASSERT_FALSE(dormindo.ActiveSelf());
    ASSERT_TRUE(Objeto("ItensQuintal/Casinha").ActiveSelf());

    Clicar(casinha);
    EXPECT_TRUE(zunko.IsDormindo());
    EXPECT_TRUE(DataBase::GetZunkoDormindo());
    EXPECT_FALSE(zunko.GetGameObject().ActiveSelf());
    EXPECT_FALSE(Objeto("ItensQuintal/Casinha").ActiveSelf());
    EXPECT_FALSE(Objeto("ItensQuintal/Caixinha").ActiveSelf());
    EXPECT_TRUE(dormindo.ActiveSelf());
    EXPECT_TRUE(Objeto("CasinhaDormindo/Termometro").ActiveSelf()) << "sick: the thermometer shows";
    EXPECT_TRUE(Objeto("CasinhaDormindo/HumorTriste").ActiveSelf());
    EXPECT_FALSE(Objeto("CasinhaDormindo/Sujeira").ActiveSelf());

    // Getting well while asleep takes the thermometer away at the next health step.
    Status().AddSaude(30, true);
    // No frame passes after health rises from 15 to 45, so the thermometer has to be hidden within
    // that call.
    EXPECT_FALSE(Objeto("CasinhaDormindo/Termometro").ActiveSelf());

    Clicar({0, 0});
    EXPECT_FALSE(zunko.IsDormindo());
    EXPECT_FALSE(DataBase::GetZunkoDormindo());
    EXPECT_TRUE(zunko.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Objeto("ItensQuintal/Casinha").ActiveSelf());
    EXPECT_TRUE(Objeto("ItensQuintal/Caixinha").ActiveSelf());
    EXPECT_FALSE(dormindo.ActiveSelf());
}

// A point of energy comes only every 12 s of sleep: in between, the energy gauge's glow breathes, and it
// flares when the point comes in. Awake, no glow.
TEST_F(TelaZunkoTest, TheEnergyGaugeGlowsWhileThePetSleepsAndFlaresAtEachPoint)
{
    // Starting at 40 leaves the gauge room to rise.
    Zunko& zunko = Abrir({.energia = 40});
    auto& brilho = *Objeto("PainelStatus/MedidorEnergia/Brilho").GetComponent<BrilhoSono>();
    game->Step();
    EXPECT_FLOAT_EQ(brilho.imagem->color.a, 0) << "awake";

    Clicar(casinha);
    ASSERT_TRUE(zunko.IsDormindo());
    game->AdvanceSeconds(0.5);
    EXPECT_GE(brilho.imagem->color.a, brilho.alphaMin) << "asleep, it breathes";
    const float energia = ZunkoStatus::GetEnergia();
    float clarao = 0;
    // At most 160 steps of 0.1 s, or 16 s, which covers the 12 s a point takes. The loop stops at
    // the step where energy rises, so the flare is read within 0.1 s of its start, before it can
    // fade.
    for (int passo = 0; passo < 16 * 10 && ZunkoStatus::GetEnergia() <= energia; ++passo)
    {
        game->AdvanceSeconds(0.1);
        clarao = brilho.Clarao();
    }
    ASSERT_GT(ZunkoStatus::GetEnergia(), energia) << "a point came in";
    EXPECT_GT(clarao, 0.8f) << "and the glow flared";
    EXPECT_GT(brilho.imagem->color.a, brilho.alphaMin + 0.2f);

    Clicar({0, 0});
    ASSERT_FALSE(zunko.IsDormindo());
    game->Step();
    EXPECT_FLOAT_EQ(brilho.imagem->color.a, 0) << "awake again";
}

TEST_F(TelaZunkoTest, SleepIsRefusedOutsideTheYard)
{
    Zunko& zunko = Abrir({.ambiente = Ambiente::COZINHA});
    try
    {
        zunko.SetDormindo(true, false);
        FAIL() << "no error";
    }
    catch (const engine::Error& e)
    {
        // The message is part of what is checked. The state tested afterwards shows that the
        // refusal comes before anything is stored or hidden.
        EXPECT_STREQ(e.what(), "Não é possível colocar o Zunko para dormir sem estar no Quintal");
    }
    EXPECT_FALSE(zunko.IsDormindo());
    EXPECT_FALSE(DataBase::GetZunkoDormindo());
    EXPECT_TRUE(zunko.GetGameObject().ActiveSelf());
}

TEST_F(TelaZunkoTest, AStoredSleepOpensOnTheSleepingDoghouse)
{
    Zunko& zunko = Abrir({.dormindo = true});
    EXPECT_TRUE(zunko.IsDormindo());
    // The stored flag alone must bring about the whole swap, with no click on the doghouse.
    EXPECT_FALSE(zunko.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Objeto("CasinhaDormindo").ActiveSelf());
    EXPECT_FALSE(Objeto("ItensQuintal/Casinha").ActiveSelf());
    zunko.SetDormindo(true, false); // already asleep: nothing
    EXPECT_TRUE(Objeto("CasinhaDormindo").ActiveSelf());
}

// Hiding the pet stops the routines of its object, so whatever they would have ended must end with the
// hiding.
TEST_F(TelaZunkoTest, WhatWasTimedWhenThePetWentToSleepHasEndedWhenItWakes)
{
    struct Caso
    {
        const char* nome;
        bool dormindo; // happens while the pet sleeps
        // The action whose timed effect is cut short. Those made of gestures capture the fixture,
        // because pressing and moving belong to it.
        std::function<void(Zunko&)> antes;
    };
    const Caso casos[] = {
        {"tap", false, [this](Zunko&) { Clicar(naBarriga); }},
        {"stroke", false,
         [this](Zunko&)
         {
             Pressionar(naBarriga);
             Mover({naBarriga.x + 0.7f, naBarriga.y});
             Soltar({naBarriga.x + 0.7f, naBarriga.y});
         }},
        {"refusal", false, [](Zunko& z) { z.Negar(); }},
        {"refusal while asleep", true, [](Zunko& z) { z.Negar(); }},
        {"eating", false, [](Zunko& z) { z.Comer(); }},
        {"tongue", false, [](Zunko& z) { z.LinguaFeliz(); }},
    };
    for (const Caso& caso : casos)
    {
        SCOPED_TRACE(caso.nome);
        // Happiness of 80 makes the happy head the resting one, so a head left over from a refusal
        // or a meal would show in the checks.
        Zunko& zunko = Abrir({.felicidade = 80});
        if (!caso.dormindo)
            caso.antes(zunko);
        Clicar(casinha);
        ASSERT_FALSE(zunko.GetGameObject().ActiveSelf());
        // Here the action reaches a pet whose object is already hidden and cannot run a routine,
        // so its effect must be ended some other way.
        if (caso.dormindo)
            caso.antes(zunko);
        // Long enough for the timed effects to have run out had the pet stayed visible; none may
        // be left over on waking.
        game->AdvanceSeconds(2.5);
        Clicar({0, 0});
        ASSERT_TRUE(zunko.GetGameObject().ActiveSelf());
        game->Step();
        // A click lock left behind would keep the pet from answering to touch after it wakes.
        EXPECT_FALSE(ZunkoClickOrDrag::IsLocked());
        EXPECT_EQ(zunko.GetAcao(), Acao::NEUTRO);
        EXPECT_FALSE(zunko.coracoes->ActiveSelf());
        EXPECT_EQ(zunko.GetCabeca(), Cabeca::FELIZ);
        EXPECT_EQ(zunko.cabecaRenderer->sprite, zunko.cabecaFeliz);
        EXPECT_EQ(zunko.CurrentBocaTrigger(), Zunko::triggersBoca.at(Boca::NEUTRO));
        game->AdvanceSeconds(0.9); // a one-shot frozen by the hiding plays out
        EXPECT_EQ(zunko.animatorCorpo->CurrentState(), "neutro");
        game->GetEngine().QueueUnload(nomeCenaZunko);
        game->Step();
    }
}

TEST_F(TelaZunkoTest, ARinseRunningWhenThePetWentToSleepStillEndsAndPays)
{
    Zunko& zunko = Abrir({.ambiente = Ambiente::PETSHOP});
    Status().SetSujo();
    const int moedas = DataBase::GetMoedas();
    zunko.Ensaboar();
    game->AdvanceSeconds(1.05);
    zunko.Enxaguar();
    game->AdvanceSeconds(0.5);
    // Half a second into the rinse the pet leaves the pet shop. Unlike a pet that leaves merely
    // soaped, this one keeps its rinse and its coin.
    DataBase::SetAmbiente(Ambiente::QUINTAL);
    zunko.CheckSaiuSemEnxaguar();
    zunko.SetDormindo(true, false);
    // The rinse had 2.5 s to go, so it is due while the pet is hidden and its own routines stand
    // still.
    game->AdvanceSeconds(3);
    zunko.SetDormindo(false, false);
    game->Step();
    EXPECT_TRUE(zunko.IsEnxaguado()) << "a later soaping must be possible";
    EXPECT_EQ(DataBase::GetMoedas(), moedas + 1);
    EXPECT_FALSE(zunko.ensaboandoParticles->GetGameObject().ActiveSelf());
}

TEST_F(TelaZunkoTest, TheAsleepFlagIsStoredOnlyOnceTheTutorialIsCompleted)
{
    for (bool tutorial : {false, true})
    {
        SCOPED_TRACE(testing::Message() << "tutorial completed " << tutorial);
        Zunko& zunko = Abrir({.tutorial = tutorial});
        Clicar(casinha);
        EXPECT_TRUE(zunko.IsDormindo());
        EXPECT_TRUE(Objeto("CasinhaDormindo").ActiveSelf());
        // The pet sleeps on screen either way; only the stored flag depends on the tutorial.
        EXPECT_EQ(DataBase::GetZunkoDormindo(), tutorial);
        game->GetEngine().QueueUnload(nomeCenaZunko);
        game->Step();
    }
}

TEST_F(TelaZunkoTest, WakingUpChimesOnThePetOnceTheSwapHasShownItAgain)
{
    zunko::RegistrarCenas(game->GetEngine().Catalogue()); // the environment manager swaps after a transition
    Gravar({});
    game->LoadScene(nomeCenaZunko);
    game->AdvanceSeconds(1.5);
    int mudos = 0;
    // Counts log lines saying that the pet could not play a sound, which is how a chime requested
    // while it is still hidden would show up.
    const int sink =
        engine::Log::AddSink([&](engine::LogLevel, const std::string& texto)
                             { mudos += texto.find("'Zunko' não toca") != std::string::npos ? 1 : 0; });
    Clicar(casinha);
    game->AdvanceSeconds(1);
    ASSERT_TRUE(Objeto("CasinhaDormindo").ActiveSelf());
    Clicar({0, 0});
    game->AdvanceSeconds(0.3);
    // The sink holds a reference to the local counter, so it must be removed before the test
    // returns.
    engine::Log::RemoveSink(sink);
    // Fetched only after the swap, when the pet is on screen again.
    Zunko& zunko = *Hub::Zunko();
    ASSERT_TRUE(zunko.GetGameObject().ActiveSelf());
    EXPECT_EQ(mudos, 0);
    EXPECT_TRUE(zunko.GetGameObject().GetComponent<engine::AudioSource>()->IsPlaying());
}
