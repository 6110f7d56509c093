/*
 * Checks two behaviours that span scene changes: an object that stays alive as the only copy of
 * itself, and a background that hides while the game scene is open. Small scenes registered by
 * each test stand in for the real screens.
 */
#include "PetFixture.h"

#include "engine/scene/SceneManager.h"
#include "game/core/PersistencyFundoManager.h"

using zunko_test::PetTest;

using PersistencyTest = PetTest;

TEST_F(PersistencyTest, FirstInstanceSurvivesSceneLoadsAndLaterOnesAreDestroyed)
{
    game->RegisterScene("Composer", "Testes/Composer",
                        [](engine::Scene& scene)
                        { scene.CreateObject("Som").AddComponent<zunko::Persistency>(); });
    game->RegisterScene("Outra", "Testes/Outra", [](engine::Scene&) {});
    game->LoadScene("Composer");
    game->Step(); // Start keeps the object
    EXPECT_TRUE(zunko::Persistency::isStarted);

    // SINGLE closes the Composer scene, so the object is found afterwards only because Start moved
    // it to the persistent scene.
    game->LoadScene("Outra", engine::LoadSceneMode::SINGLE);
    game->Step();
    engine::GameObject* som = engine::GameObject::FindObject("Som");
    ASSERT_NE(som, nullptr);
    EXPECT_EQ(som->GetScene(), &game->GetEngine().PersistentScene());

    game->LoadScene("Composer"); // the screen comes back with a second copy
    game->Step();
    // Counted over every object in the engine, because finding one by name would not reveal a
    // second copy.
    int copias = 0;
    game->GetEngine().ForEachObject([&](engine::GameObject& o) { copias += o.name == "Som" ? 1 : 0; });
    EXPECT_EQ(copias, 1);
}

TEST_F(PersistencyTest, BackgroundHidesOnlyInTheGameScene)
{
    game->RegisterScene(
        "Persistente", "Testes/Persistente",
        [](engine::Scene& scene)
        {
            scene.CreateObject("Fundo");
            // The name of the scene that hides the background is a field, set here to "Corrida"
            // before any such scene is loaded.
            scene.CreateObject("Gerente").AddComponent<zunko::PersistencyFundoManager>().nomeCenaGame =
                "Corrida";
        });
    game->RegisterScene("Corrida", "Testes/Corrida", [](engine::Scene&) {});
    game->RegisterScene("Quintal", "Testes/Quintal", [](engine::Scene&) {});
    game->LoadScene("Persistente");
    engine::GameObject* fundo = engine::GameObject::FindObject("Fundo");
    ASSERT_NE(fundo, nullptr);

    game->LoadScene("Corrida");
    EXPECT_FALSE(fundo->ActiveSelf());
    game->LoadScene("Quintal", engine::LoadSceneMode::ADDITIVE); // on top of the game: still hidden
    EXPECT_FALSE(fundo->ActiveSelf());
    // With both scenes gone, Quintal is loaded again without the game beneath it. The background
    // is checked only after that load.
    game->GetEngine().QueueUnload("Corrida");
    game->GetEngine().QueueUnload("Quintal");
    game->Step();
    game->LoadScene("Quintal");
    EXPECT_TRUE(fundo->ActiveSelf());
}
