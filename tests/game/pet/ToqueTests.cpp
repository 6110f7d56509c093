/*
 * Checks how a press on the pet becomes a tap or a stroke, and how long each reaction holds.
 * Pointer tests go through Pressionar, Mover and Soltar, each of which runs a frame, and then read
 * the static flags of ZunkoClickOrDrag, the pet's action, its animators and the coins. The later
 * tests call the pet's methods directly and step the loop themselves, since an animator changes
 * state only when a frame runs. The waits are chosen to fall just before or just after a lock or
 * pose ends.
 */
#include "TelaZunkoFixture.h"

#include "engine/animation/Animator.h"

using namespace zunko;
using zunko_pet_test::Salvo;
using zunko_pet_test::TelaZunkoTest;

namespace
{
const std::string& EstadoCorpo(Zunko& zunko)
{
    return zunko.animatorCorpo->CurrentState();
}
} // namespace

TEST_F(TelaZunkoTest, APressMovedFourTenthsIsATapAndSixTenthsAStrokeFromTheCrossing)
{
    Zunko& zunko = Abrir({.felicidade = 50});
    const int moedas = DataBase::GetMoedas();

    Pressionar(naBarriga);
    Mover({naBarriga.x + 0.4f, naBarriga.y});
    Soltar({naBarriga.x + 0.4f, naBarriga.y});
    EXPECT_FALSE(ZunkoClickOrDrag::IsDrag());
    EXPECT_TRUE(ZunkoClickOrDrag::IsLocked()) << "a tap reaction is playing";
    // Either reaction may answer a tap, so both are accepted.
    EXPECT_TRUE(EstadoCorpo(zunko) == "pulo" || EstadoCorpo(zunko) == "cabecada") << EstadoCorpo(zunko);
    EXPECT_EQ(DataBase::GetMoedas(), moedas);
    // Outlasts the 1.5 s tap lock, or the next press would be ignored.
    game->AdvanceSeconds(1.6);

    Pressionar(naBarriga);
    Mover({naBarriga.x + 0.3f, naBarriga.y});
    EXPECT_FALSE(ZunkoClickOrDrag::IsDrag()) << "not yet past the limit";
    // This move is only 0.3 beyond the last one, so the distance that counts is the 0.6 from where
    // the press began.
    Mover({naBarriga.x + 0.6f, naBarriga.y});
    EXPECT_TRUE(ZunkoClickOrDrag::IsDrag()) << "the petting starts before the release";
    EXPECT_EQ(zunko.GetAcao(), Acao::CARINHO);
    EXPECT_TRUE(zunko.coracoes->ActiveSelf());
    EXPECT_EQ(EstadoCorpo(zunko), "abaixar");
    EXPECT_EQ(zunko.animatorBoca->CurrentState(), "lingua");
    // A stroke gives 8 happiness, 50 to 58, and one coin, both at the crossing and before the
    // release.
    EXPECT_EQ(ZunkoStatus::GetFelicidade(), 58);
    EXPECT_EQ(DataBase::GetMoedas(), moedas + 1);
    Soltar({naBarriga.x + 0.6f, naBarriga.y});
}

TEST_F(TelaZunkoTest, ATapLocksTapsForOneAndAHalfSeconds)
{
    Zunko& zunko = Abrir();
    Clicar(naBarriga);
    ASSERT_TRUE(ZunkoClickOrDrag::IsLocked());
    // The reaction is over by now but the lock is not, so a second reaction would show as a body
    // state other than idle.
    game->AdvanceSeconds(1.0);
    ASSERT_EQ(EstadoCorpo(zunko), "neutro") << "the one-shot went back to idle by itself";
    Clicar(naBarriga);
    EXPECT_EQ(EstadoCorpo(zunko), "neutro") << "a tap during the lock does nothing";
    // About 1.6 s after the first tap. Had the ignored tap renewed the lock, it would run to about
    // 2.5 s and the next check would fail.
    game->AdvanceSeconds(0.6);
    EXPECT_FALSE(ZunkoClickOrDrag::IsLocked());
    Clicar(naBarriga);
    EXPECT_NE(EstadoCorpo(zunko), "neutro");
}

TEST_F(TelaZunkoTest, AStrokeHoldsItsPoseTwoSecondsAndPaysOnce)
{
    // Starting at 100 leaves no room for the happiness gain, so the coin is checked apart from it.
    Zunko& zunko = Abrir({.felicidade = 100});
    const int moedas = DataBase::GetMoedas();
    Pressionar(naBarriga);
    Mover({naBarriga.x + 0.7f, naBarriga.y});
    game->AdvanceSeconds(0.5);
    Soltar({naBarriga.x + 0.7f, naBarriga.y});
    EXPECT_EQ(DataBase::GetMoedas(), moedas + 1) << "happiness at 100 still pays the coin";
    EXPECT_EQ(ZunkoStatus::GetFelicidade(), 100);

    // A second stroke and a tap while the pose is held are ignored.
    Pressionar(naBarriga);
    Mover({naBarriga.x - 0.7f, naBarriga.y});
    Soltar({naBarriga.x - 0.7f, naBarriga.y});
    Clicar(naBarriga);
    EXPECT_EQ(DataBase::GetMoedas(), moedas + 1);
    EXPECT_EQ(zunko.GetAcao(), Acao::CARINHO);

    game->AdvanceSeconds(1.2); // 1.85 s since the stroke began
    EXPECT_EQ(zunko.GetAcao(), Acao::CARINHO);
    // Now about 2.15 s since the stroke began. The ignored stroke and tap did not restart the two
    // seconds, and the early release did not cut them short.
    game->AdvanceSeconds(0.3);
    EXPECT_EQ(zunko.GetAcao(), Acao::NEUTRO);
    EXPECT_FALSE(ZunkoClickOrDrag::IsLocked());
    EXPECT_FALSE(zunko.coracoes->ActiveSelf());
    // The action is neutral at once, but the body and eyes need one more frame to follow.
    game->Step();
    EXPECT_EQ(EstadoCorpo(zunko), "neutro");
    EXPECT_EQ(zunko.animatorOlho->CurrentState(), "aberto");
}

TEST_F(TelaZunkoTest, BeforeTheTutorialTapsDoNothingButStrokesWork)
{
    Zunko& zunko = Abrir({.tutorial = false});
    Clicar(naBarriga);
    EXPECT_FALSE(ZunkoClickOrDrag::IsLocked());
    EXPECT_EQ(EstadoCorpo(zunko), "neutro");

    Pressionar(naBarriga);
    // A straight upward move counts too: the distance decides, not the direction.
    Mover({naBarriga.x, naBarriga.y + 0.8f});
    EXPECT_TRUE(ZunkoClickOrDrag::IsDrag());
    EXPECT_EQ(zunko.GetAcao(), Acao::CARINHO);
    Soltar({naBarriga.x, naBarriga.y + 0.8f});
}

TEST_F(TelaZunkoTest, OneShotTriggersFireEveryTimeAndReturnToIdle)
{
    Zunko& zunko = Abrir();
    zunko.Pular();
    game->Step();
    EXPECT_EQ(EstadoCorpo(zunko), "pulo");
    game->AdvanceSeconds(0.3);
    zunko.Pular();
    game->Step();
    EXPECT_EQ(EstadoCorpo(zunko), "pulo");
    EXPECT_LT(zunko.animatorCorpo->CurrentStateTime(), 0.1f) << "the second jump restarted it";
    // A one-shot does not replace the remembered trigger, which is still the neutral one after two
    // jumps. That is why the second jump was not ignored as a repeat, while asking for neutral
    // below is.
    EXPECT_EQ(zunko.CurrentCorpoTrigger(), Zunko::triggersCorpo.at(Corpo::NEUTRO));
    zunko.SetCorpo(Corpo::NEUTRO); // already the remembered trigger: ignored
    EXPECT_FALSE(zunko.animatorCorpo->IsTriggerSet("gatilho_neutro"));
    game->AdvanceSeconds(0.9); // the jump lasts 0.8 s
    EXPECT_EQ(EstadoCorpo(zunko), "neutro");

    zunko.Latir();
    game->Step();
    EXPECT_EQ(zunko.animatorBoca->CurrentState(), "latindo");
    game->AdvanceSeconds(0.6);
    EXPECT_EQ(zunko.animatorBoca->CurrentState(), "neutro");
}

TEST_F(TelaZunkoTest, RefusalShowsTheRefusingHeadForTwoSecondsFromTheFirstOne)
{
    Zunko& zunko = Abrir({.felicidade = 15});
    // The sad head is the one the refusal has to give back, so the test stops here if the pet does
    // not start with it.
    ASSERT_EQ(zunko.GetCabeca(), Cabeca::TRISTE);
    zunko.Negar();
    EXPECT_EQ(zunko.cabecaRenderer->sprite, zunko.cabecaNegacao);
    game->AdvanceSeconds(1.0);
    zunko.Negar();
    // About 2.1 s after the first refusal. If the second had restarted the time, the refusing head
    // would stay until 3 s.
    game->AdvanceSeconds(1.1);
    EXPECT_EQ(zunko.GetCabeca(), Cabeca::TRISTE);
    EXPECT_EQ(zunko.cabecaRenderer->sprite, zunko.cabecaTriste);
}

TEST_F(TelaZunkoTest, EatingCrouchesAndChewsForOneSecond)
{
    Zunko& zunko = Abrir();
    zunko.Comer();
    game->Step();
    EXPECT_EQ(zunko.GetAcao(), Acao::COMENDO);
    EXPECT_EQ(EstadoCorpo(zunko), "abaixar");
    EXPECT_EQ(zunko.animatorBoca->CurrentState(), "comendo");
    // Eating shares its crouch with petting; the hearts belong to petting alone and must stay off.
    EXPECT_FALSE(zunko.coracoes->ActiveSelf());
    game->AdvanceSeconds(1.05);
    EXPECT_EQ(zunko.GetAcao(), Acao::NEUTRO);
    EXPECT_EQ(zunko.animatorBoca->CurrentState(), "neutro");
}
