#include "FluxoFixture.h"

#include "engine/core/Log.h"
#include "game/base/Hub.h"
#include "game/screens/BotaoManager.h"

using zunko::TelaManager;
using zunko_test::FluxoTest;

TEST_F(FluxoTest, StartScreenThenPetScreenOverThePersistentScene)
{
    Configurar("url_home = inicio.exemplo.invalid\n");
    AbrirInicio();
    EXPECT_TRUE(Carregada(zunko::nomeCenaInicio));
    EXPECT_TRUE(Carregada(TelaManager::persistentScene));
    ASSERT_TRUE(zunko::Hub::BotaoManager());
    EXPECT_TRUE(zunko::Hub::BotaoManager()->botaoHome->ActiveSelf());
    EXPECT_FALSE(zunko::Hub::BotaoManager()->botaoVoltar->ActiveSelf());

    TelaManager::LoadTela(zunko::caminhoCenaZunko, false);
    game->AdvanceSeconds(1);
    EXPECT_FALSE(Carregada(zunko::nomeCenaInicio));
    for (const char* cena : {"Zunko", "Backgrounds", "Hud", "Tutorial", "PersistentScene"})
        EXPECT_TRUE(Carregada(cena)) << cena;
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Zunko");
    // A fresh game opens the tutorial as a pop-up over the pet's screen.
    EXPECT_EQ(TelaManager::previousTela.Valor(),
              (std::vector<std::string>{zunko::caminhoCenaInicio, zunko::nomeCenaTutorial}));
}

// The device's back key quits from any screen: on its press where the home button is shown (the start
// screen, with a home address configured), otherwise on its release through the navigation buttons.
TEST_F(FluxoTest, TheBackKeyQuitsFromAnyScreen)
{
    Configurar("url_home = inicio.exemplo.invalid\n");
    AbrirInicio();
    game->KeyDown("Escape");
    game->Step();
    EXPECT_TRUE(game->GetEngine().QuitRequested());

    TearDown();
    SetUp();
    AbrirZunko();
    ASSERT_FALSE(zunko::Hub::BotaoManager()->botaoHome->ActiveSelf());
    game->KeyDown("Escape");
    game->Step();
    EXPECT_FALSE(game->GetEngine().QuitRequested());
    game->KeyUp("Escape");
    game->Step();
    EXPECT_TRUE(game->GetEngine().QuitRequested());
}
