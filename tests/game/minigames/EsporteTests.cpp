/*
 * Plays the runner and the flap game on the real loop and checks distance records, obstacle
 * counts, jump limits, coins, restarts and repeatability. A typical test loads a world, starts it
 * as the closing panel would, and waits until the frame moves. It then often freezes the frame and
 * places a model on the pet, so that a hit happens at a known moment instead of depending on what
 * the factories spawn. The pointers in mundo are filled in again by each scene load, so a pointer
 * kept from before a reload must not be used after it.
 */
#include "EsporteFixture.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/minigames/Corrida.h"
#include "game/minigames/FlapDog.h"

#include <cmath>

using zunko::DataBase;
using zunko::minigames::Container;
using zunko::minigames::Personagem;
using zunko_test::EsporteTest;

namespace
{

/// Past the walk-in and the start pause: the frame runs.
void CorrerAte(EsporteTest&, engine::testing::HeadlessGame& game, const zunko::MundoEsporte& mundo)
{
    // Gives up silently after 600 steps, about ten seconds of play, so a caller that depends on
    // the movement should assert it afterwards.
    for (int i = 0; i < 600 && !mundo.container->ContainerMoving(); ++i)
        game.Step();
}

} // namespace

TEST_F(EsporteTest, TheRunnerRecordsWholeMetresOnlyWhenBeaten)
{
    struct Caso
    {
        int recordeAntes, recordeDepois;
    };
    // The run ends at 12.9 m, which counts as 12: it beats 11, equals 12 and falls short of 13, so
    // only the first case changes the record.
    for (auto [antes, depois] : {Caso{11, 12}, Caso{12, 12}, Caso{13, 13}})
    {
        SetUp();
        // Stored before the scene loads, because the record label is written once when the screen
        // starts.
        DataBase::SetDistanciaPercorridaCorrida(antes);
        Abrir("MundoCorrida");
        Comecar();
        CorrerAte(*this, *game, mundo);
        ASSERT_TRUE(mundo.container->ContainerMoving());
        // Stops the frame's own travel, so the next step cannot add to the distance set by hand
        // below.
        ParaOFrame();
        // The frame has already travelled by now. Taking that distance off its position gives the
        // point it is measured from, so adding 12.9 gives exactly that distance.
        const engine::Vector2 inicio =
            mundo.container->GetTransform().Position() - mundo.container->DistanciaPercorrida();
        mundo.container->GetTransform().SetPosition(inicio + engine::Vector2{12.9f, 0});
        game->Step();
        auto* corrida = static_cast<zunko::minigames::Corrida*>(mundo.jogo);
        // The fraction is cut off, not rounded: 12.9 shows as 12.
        EXPECT_EQ(corrida->metrosAtual->text, "12m");
        EXPECT_EQ(corrida->metrosRecorde->text, std::to_string(antes) + "m")
            << "written when the screen starts";

        ItemNoZunko("Tronco", *mundo.obstaculos);
        game->Step();
        EXPECT_FALSE(mundo.container->ContainerMoving()) << "the hit stops the frame in the same step";
        EXPECT_EQ(mundo.jogo->valorAtual, 12);
        EXPECT_EQ(DataBase::GetDistanciaPercorridaCorrida(), depois) << antes;
        EXPECT_EQ(corrida->metrosRecorde->text, std::to_string(antes) + "m")
            << "not refreshed on this screen";
        // Ends this pass by hand; the new game made next is the one that SetUp registers its
        // scenes on in the following pass.
        TearDown();
        game = std::make_unique<engine::testing::HeadlessGame>();
    }
}

TEST_F(EsporteTest, ObstaclesPassedInOneFrameAreCountedOverTwoFrames)
{
    Abrir("MundoFlipDog");
    // Equal and small limits put obstacles half a unit apart, so two exist soon after the start.
    mundo.obstaculos->valorMinimoCriarGO = mundo.obstaculos->valorMaximoCriarGO = 0.5f;
    Comecar();
    Tocar(); // the first flap starts the frame
    for (int i = 0; i < 120 && mundo.container->ObstaculosCriados().size() < 2; ++i)
    {
        // Cancels the fall gathered in the last step, so the pet does not reach the ground and end
        // the game while obstacles are being made.
        mundo.personagem->GetGameObject().GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
        game->Step();
    }
    ASSERT_GE(mundo.container->ObstaculosCriados().size(), 2u);
    ParaOFrame();
    // With the frame stopped and the factory off, no new obstacle can disturb the count that
    // follows.
    mundo.obstaculos->SetFabrica(false);
    const int antes = mundo.container->ObstaculosDesviados();
    // Both now lie behind the frame.
    engine::Transform& t = mundo.container->GetTransform();
    t.SetPosition(t.Position() + engine::Vector2{40, 0});
    game->Step();
    // One step counts one passed obstacle even when two are behind, so the second has to wait for
    // the next step.
    EXPECT_EQ(mundo.container->ObstaculosDesviados(), antes + 1);
    game->Step();
    EXPECT_EQ(mundo.container->ObstaculosDesviados(), antes + 2);
    EXPECT_EQ(mundo.jogo->valorAtual, antes + 2) << "the flap score follows the count";
}

TEST_F(EsporteTest, TapsWaitForThePanelAndStopAtTheJumpLimitUntilLanding)
{
    Abrir("MundoCorrida");
    Personagem& zunko = *mundo.personagem;
    // Called without SetTutorialFinish, unlike Comecar, so the pet walks in while taps are still
    // refused.
    mundo.jogo->IniciaEsporte(); // the walk-in starts, but the panel is still up
    game->AdvanceSeconds(2);
    Tocar();
    game->KeyDown("Space");
    game->Step();
    game->KeyUp("Space");
    game->Step();
    EXPECT_EQ(zunko.ContCliques(), 0) << "taps before the panel closes are ignored";
    EXPECT_FALSE(zunko.IsJumping());

    zunko::minigames::GameClick::SetTutorialFinish(true);
    Tocar();
    EXPECT_EQ(zunko.ContCliques(), 1);
    EXPECT_TRUE(zunko.IsJumping());
    game->KeyDown("Space"); // the space key jumps too
    game->Step();
    game->KeyUp("Space");
    EXPECT_EQ(zunko.ContCliques(), 2);
    auto* corpo = zunko.GetGameObject().GetComponent<engine::Rigidbody2D>();
    game->Step(3);
    // Taken just before the third tap. In the air gravity only lowers y, so a lower value
    // afterwards proves that no upward impulse was added.
    const engine::Vector2 v = corpo->Velocity();
    Tocar();
    EXPECT_EQ(zunko.ContCliques(), 2) << "a third tap in the air does nothing";
    EXPECT_LT(corpo->Velocity().y, v.y) << "and gives no impulse";

    for (int i = 0; i < 300 && zunko.IsJumping(); ++i)
        game->Step();
    EXPECT_FALSE(zunko.IsJumping());
    EXPECT_EQ(zunko.ContCliques(), 0) << "landing gives the jumps back";
    EXPECT_NEAR(zunko.GetTransform().LocalPosition().y, zunko.yInicio, 1e-4f);
    // Two taps in a row are both accepted, so landing gave back the full limit and not just one
    // jump.
    Tocar();
    Tocar();
    EXPECT_EQ(zunko.ContCliques(), 2);
}

TEST_F(EsporteTest, PrizesCountLocallyAndTheWalletChangesOnceAtTheHit)
{
    const int carteira = DataBase::GetMoedas();
    Abrir("MundoCorrida");
    Comecar();
    CorrerAte(*this, *game, mundo);
    // Keeps the frame from travelling on, so the coins counted are the three placed below.
    ParaOFrame();
    for (int i = 0; i < 3; ++i)
    {
        // Each prize gets its own step, so three hits are registered one after another.
        ItemNoZunko("Osso", *mundo.premios);
        game->Step();
    }
    EXPECT_EQ(mundo.jogo->valorMoedasAtual, 3);
    EXPECT_EQ(DataBase::GetMoedas(), carteira) << "prizes are not saved before the payout";

    ItemNoZunko("Cerca", *mundo.obstaculos);
    game->Step();
    EXPECT_EQ(DataBase::GetMoedas(), carteira + 3);
    EXPECT_FALSE(DataBase::GetMinigameCompleted().has_value());
    // A second hit after the end changes nothing.
    ItemNoZunko("Poca", *mundo.obstaculos);
    game->Step();
    // Still inside the two-second delay of the marker; the further two seconds below go past it.
    game->AdvanceSeconds(1.5);
    EXPECT_EQ(DataBase::GetMoedas(), carteira + 3);
    EXPECT_FALSE(DataBase::GetMinigameCompleted().has_value()) << "stored 2 s after the pop-up";
    game->AdvanceSeconds(2);
    ASSERT_TRUE(DataBase::GetMinigameCompleted().has_value());
    EXPECT_EQ(*DataBase::GetMinigameCompleted(), zunko::Minigame::CORRIDA);
}

TEST_F(EsporteTest, TheFlapPetHoversUntilTheFirstTapAndTheGroundEndsTheGame)
{
    Abrir("MundoFlipDog");
    Comecar();
    const float y0 = mundo.personagem->GetTransform().Position().y;
    game->AdvanceSeconds(2);
    // An exact comparison after two seconds: gravity must not act at all before the first tap.
    EXPECT_FLOAT_EQ(mundo.personagem->GetTransform().Position().y, y0) << "hovers";
    EXPECT_FLOAT_EQ(mundo.container->DistanciaPercorrida().x, 0) << "the frame waits for the first tap";
    Tocar();
    game->AdvanceSeconds(1);
    EXPECT_GT(mundo.container->DistanciaPercorrida().x, 1);
    // No more flaps: it falls onto the grass.
    for (int i = 0; i < 600 && mundo.container->ContainerMoving(); ++i)
        game->Step();
    EXPECT_FALSE(mundo.container->ContainerMoving());
    EXPECT_TRUE(mundo.jogo->Terminou());
}

TEST_F(EsporteTest, ARestartGoesOnFromWhereTheLastFrameStood)
{
    Abrir("MundoCorrida");
    Comecar();
    CorrerAte(*this, *game, mundo);
    game->AdvanceSeconds(3);
    // Copied as a plain number, because the container it comes from is gone after the unload.
    const float onde = mundo.container->GetTransform().Position().x;
    ASSERT_GT(onde, 5);
    // Has to be set before the scene loads again, since the new world picks its starting place
    // while it is being set up.
    zunko::BotaoRefresh::SetRecomeco(true);
    engine::SceneManager::UnloadSceneAsync("MundoCorrida");
    engine::SceneManager::LoadSceneAdditive("MundoCorrida");
    game->Step(2);
    EXPECT_NEAR(mundo.container->GetTransform().Position().x, onde, 0.2f);
    EXPECT_FLOAT_EQ(mundo.container->DistanciaPercorrida().x, 0) << "the distance counts from there";
    // The camera stands 2.5 units ahead of the frame: a frame restarting at 8 puts it at 10.5.
    EXPECT_NEAR(engine::Camera::Main()->GetTransform().Position().x, onde + 2.5f, 0.2f) << "the camera too";

    // With the mark off, the position left by the previous run must be ignored.
    zunko::BotaoRefresh::SetRecomeco(false);
    engine::SceneManager::UnloadSceneAsync("MundoCorrida");
    engine::SceneManager::LoadSceneAdditive("MundoCorrida");
    game->Step(2);
    EXPECT_FLOAT_EQ(mundo.container->GetTransform().Position().x, 0)
        << "a normal entry starts at the scene's place";
}

// Same seed and same taps: the same game, to the last bit of the pet's position.
TEST_F(EsporteTest, TheSameSeedAndTapsPlayTheSameGame)
{
    // The defaulted comparison is exact on the floats too, so the smallest drift between two runs
    // counts as a difference.
    struct Fim
    {
        float x, y;
        int moedas, metros;
        bool operator==(const Fim&) const = default;
    };
    auto jogar = [this](const std::string& cena)
    {
        // Each run gets a new game with the same seed; SetUp must follow, because it registers the
        // scenes on that new game.
        game = std::make_unique<engine::testing::HeadlessGame>(
            engine::testing::HeadlessGame::Options{.seed = 7, .dataDir = {}});
        SetUp();
        Abrir(cena);
        Comecar();
        for (int quadro = 0; quadro < 60 * 60 && !mundo.jogo->Terminou(); ++quadro)
        {
            // Taps fall on counts 0, 47, 94 and so on. Tocar steps the loop as well, so those
            // rounds take two steps, equally in both runs.
            if (quadro % 47 == 0)
                Tocar();
            game->Step();
        }
        const engine::Vector2 p = mundo.personagem->GetTransform().Position();
        return Fim{p.x, p.y, mundo.jogo->valorMoedasAtual, mundo.jogo->valorAtual};
    };
    for (const char* cena : {"MundoCorrida", "MundoFlipDog"})
    {
        const Fim primeiro = jogar(cena);
        EXPECT_TRUE(primeiro == jogar(cena)) << cena;
        // Guards against an empty success: two runs in which the pet never moved would also be
        // equal.
        EXPECT_GT(primeiro.x, 5) << cena;
    }
}
