#include "FluxoFixture.h"

#include "engine/core/Log.h"
#include "game/screens/BotaoManager.h"
#include "game/screens/Hub.h"

using zunko::TelaManager;
using zunko_test::FluxoTest;

TEST_F(FluxoTest, StartScreenThenPetScreenOverThePersistentScene)
{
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
    EXPECT_EQ(TelaManager::previousTela,
              (std::vector<std::string>{zunko::caminhoCenaInicio, zunko::nomeCenaTutorial}));
}
