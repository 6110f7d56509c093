/*
 * Checks the way into the minigames: which controller the static lookup returns, how a menu button
 * treats a sleeping pet, a tired pet or a missing screen, and when the instruction panel is shown
 * or skipped. Apart from the controller test, which builds its own headless game, the tests start
 * from the saved game of MemoriaTest. State that a screen reads while opening is written to
 * DataBase first; then the screen is opened, a button's handler is called directly and the loop is
 * advanced so that the scene change can finish.
 */
#include "MemoriaFixture.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Toggle.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/core/ComponentePainel.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/PlacarMoedas.h"
#include "game/guidance/PainelMensagem.h"
#include "game/minigames/GameController.h"
#include "game/minigames/MinigameMenu.h"
#include "game/screens/BotaoManager.h"
#include "game/screens/BotaoRefresh.h"

using zunko::DataBase;
using zunko::Minigame;
using zunko::MinigameMenu;
using zunko_test::MemoriaTest;

namespace
{
// The full path is tried first and the canvas second, so a test can press a button whether or not
// it opened the menu. The result is dereferenced unchecked: the pet's screen must be loaded and
// the name must exist under Cartao.
MinigameMenu& Botao(const std::string& nome)
{
    engine::GameObject* objeto =
        engine::GameObject::FindObject("CanvasMinigames/MenuMinigames/Cartao/" + nome);
    if (!objeto)
    {
        // The menu is hidden: search under the canvas.
        engine::GameObject* canvas = engine::GameObject::FindObject("CanvasMinigames");
        objeto = canvas->Find("MenuMinigames/Cartao/" + nome);
    }
    return *objeto->GetComponent<MinigameMenu>();
}
// Goes through the canvas so that the menu is also reached while inactive, which the tests need in
// order to switch it on.
engine::GameObject& Menu()
{
    return *engine::GameObject::FindObject("CanvasMinigames")->Find("MenuMinigames");
}

/// The one concrete controller of the tests: counts what it is asked to do.
class ControladorTeste : public engine::Behaviour<ControladorTeste, zunko::GameController>
{
public:
    int inits = 0;
    int ajudas = 0;
    bool CliqueAjuda() override
    {
        ++ajudas;
        // Changes state kept by the base class, so a test can tell which controller received the
        // call.
        SetLiberaClique(false);
        return true;
    }
    bool CliqueAvanco() override { return false; }
    void Init() override { ++inits; }
};
} // namespace

TEST(GameController, TheLastCreatedIsFoundAndItsInitRunsOnce)
{
    engine::testing::HeadlessGame game;
    EXPECT_EQ(zunko::GameController::FindMe(), nullptr);
    auto& primeiro = game.Spawn<ControladorTeste>();
    auto& segundo = game.Spawn<ControladorTeste>();
    EXPECT_EQ(zunko::GameController::FindMe(), &segundo);
    // No step has run yet, so Init has to have been called during Spawn itself.
    EXPECT_EQ(primeiro.inits, 1);
    EXPECT_EQ(segundo.inits, 1);
    EXPECT_TRUE(segundo.LiberaClique());
    // Called through the pointer from FindMe; the flag dropping on segundo shows that both are the
    // same object.
    EXPECT_TRUE(zunko::GameController::FindMe()->CliqueAjuda());
    EXPECT_FALSE(segundo.LiberaClique());
    // primeiro is still alive here, yet the lookup gives null: it does not fall back to an older
    // controller.
    game.Destroy(segundo);
    game.Step();
    EXPECT_EQ(zunko::GameController::FindMe(), nullptr) << "a gone controller is not found";
}

TEST_F(MemoriaTest, ASleepingRestedPetIsWokenAndTheGameOpens)
{
    JogoSalvo(zunko::Ambiente::QUINTAL, moedasIniciais);
    // Saved before the pet's screen opens, because the pet takes its sleeping state from there;
    // the ASSERT below confirms that it did.
    DataBase::SetZunkoDormindo(true);
    AbrirZunko();
    ASSERT_TRUE(zunko::Hub::Zunko()->IsDormindo());
    Botao("BotaoMemoria").ActionFinishClique();
    // Read before any step: the press itself wakes the pet in the saved data, without waiting for
    // the scene change.
    EXPECT_FALSE(DataBase::GetZunkoDormindo());
    game->AdvanceSeconds(0.5);
    EXPECT_TRUE(Carregada(zunko::nomeCenaMemoria));
    EXPECT_FALSE(Carregada(zunko::nomeCenaZunko));
    EXPECT_EQ(zunko::TelaManager::previousTela->back(), zunko::caminhoCenaZunko);
    // The game waits for its panel.
    ASSERT_NE(Painel(), nullptr);
    EXPECT_TRUE(Painel()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(zunko::Hub::BotaoManager()->botaoVoltar->ActiveSelf());
}

TEST_F(MemoriaTest, ATiredPetGetsTheMascotsMessageTheMenuHidesAndTheEnergyGaugePulses)
{
    JogoSalvo(zunko::Ambiente::QUINTAL, moedasIniciais);
    // Must be stored before AbrirZunko, so that the pet is already tired when the button is
    // pressed.
    DataBase::SetStatusEnergia(20);
    AbrirZunko();
    Menu().SetActive(true);
    Botao("BotaoMemoria").ActionFinishClique();
    game->Step();
    EXPECT_FALSE(Menu().ActiveSelf());
    auto painel = zunko::Hub::PainelMensagem();
    EXPECT_TRUE(painel->IsActive());
    EXPECT_EQ(painel->textInferior->GetText(), MinigameMenu::mensagemCansado);
    auto* pulso = zunko::Hub::ZunkoStatus()->liquidoEnergia->GetGameObject().GetComponent<engine::Animator>();
    EXPECT_EQ(pulso->CurrentState(), "pulso");
    // The flag is static, so a refused press that left it set would carry over to later presses.
    EXPECT_FALSE(zunko::ClickBounce::isBloqueado);
    // Twice the wait after which an accepted press has its scene loaded, so a late load cannot
    // pass for a refusal.
    game->AdvanceSeconds(1);
    EXPECT_FALSE(Carregada(zunko::nomeCenaMemoria));
}

// A button is live only when the game has its screen.
TEST_F(MemoriaTest, EveryGameHasItsScreenAndNoLock)
{
    JogoSalvo(zunko::Ambiente::QUINTAL, moedasIniciais);
    AbrirZunko();
    Menu().SetActive(true);
    game->Step();
    for (const char* nome : {"BotaoMemoria", "BotaoCorrida", "BotaoFlapDog"})
    {
        EXPECT_TRUE(Botao(nome).Disponivel()) << nome;
        EXPECT_FALSE(Botao(nome).GetGameObject().Find("IconeLock")->ActiveSelf()) << nome;
    }
}

TEST_F(MemoriaTest, ATickedPanelClosesAtOnceAndTheGameStarts)
{
    // The tick is saved before the screen opens, since the panel decides on entry whether to stay.
    DataBase::SetStatusTutorialMiniGame(Minigame::MEMORIA, true);
    AbrirMemoria();
    EXPECT_FALSE(Painel());
    // The same wait as in Comecar, but without FechaTutorial: one bone showing means that the game
    // started by itself.
    game->AdvanceSeconds(2.1);
    EXPECT_EQ(Jogo().ItensCorretos().size(), 1u);
}

// The box is saved every time the panel closes, ticked or not.
TEST_F(MemoriaTest, ThePanelSavesItsBoxWhenItCloses)
{
    for (bool marcado : {true, false})
    {
        AbrirMemoria();
        auto* painel = Painel();
        ASSERT_NE(painel, nullptr);
        // Ticking first makes the false pass a real change from ticked to unticked, not just the
        // box's starting value.
        painel->checkNaoExibir->SetIsOn(true);
        painel->checkNaoExibir->SetIsOn(marcado);
        painel->FechaTutorial();
        EXPECT_FALSE(painel->GetGameObject().ActiveSelf());
        EXPECT_EQ(DataBase::GetStatusTutorialMiniGame(Minigame::MEMORIA), marcado);
        // Renews the fixture by hand between passes. After the last pass SetUp leaves a fresh one
        // for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// A restart skips the panel once, even with the box unticked; the next normal entry shows it again.
TEST_F(MemoriaTest, TheRestartButtonSkipsThePanelOnce)
{
    AbrirMemoria();
    ASSERT_TRUE(Painel());
    engine::GameObject* recomecar = Jogo().popup->Find("Cartao/BotaoRecomecar");
    ASSERT_NE(recomecar, nullptr);
    recomecar->GetComponent<zunko::BotaoRefresh>()->ActionFinishClique();
    game->AdvanceSeconds(0.5);
    EXPECT_EQ(Painel(), nullptr);
    // The restart mark is used up by the load. If it stayed set, the normal entry below would skip
    // the panel too.
    EXPECT_FALSE(zunko::BotaoRefresh::IsRecomeco());
    // The stored tick is still off, so the missing panel above can only come from the restart.
    EXPECT_FALSE(DataBase::GetStatusTutorialMiniGame(Minigame::MEMORIA));

    zunko::TelaManager::Voltar();
    game->AdvanceSeconds(0.5);
    zunko::TelaManager::LoadTela(zunko::caminhoCenaMemoria, false);
    game->AdvanceSeconds(0.5);
    EXPECT_NE(Painel(), nullptr);
}

// A button whose screen is not in the catalogue is shown locked and takes no press.
TEST_F(MemoriaTest, AButtonWithoutItsScreenIsLockedAndTakesNoPress)
{
    JogoSalvo(zunko::Ambiente::QUINTAL, moedasIniciais);
    AbrirZunko();
    Menu().SetActive(true);
    game->Step();
    MinigameMenu& botao = Botao("BotaoCorrida");
    botao.telaDestino = "Assets/_Scenes/NaoExiste.cena";
    // Init is run again by hand because the button had already settled its state with the old
    // destination.
    botao.Init();
    EXPECT_FALSE(botao.Disponivel());
    EXPECT_TRUE(botao.GetGameObject().Find("IconeLock")->ActiveSelf());
    // Uses the press itself, not the finish handler, to show that a locked button does not even
    // begin a click.
    botao.OnPointerDown({});
    EXPECT_FALSE(zunko::ClickBounce::isBloqueado);
    game->AdvanceSeconds(1);
    EXPECT_TRUE(Carregada(zunko::nomeCenaZunko));
}
