/*
 * Checks that the hub's slot for the tutorial manager follows the life of the component: empty
 * before one exists, empty once its scene is unloaded, and otherwise giving the latest to
 * register.
 */
#include "PetFixture.h"

#include "game/guidance/TutorialManager.h"

namespace Hub = zunko::Hub;
using zunko_test::PetTest;

using HubTest = PetTest;

TEST_F(HubTest, SlotReadsEmptyBeforeRegistrationAndAfterItsComponentIsGone)
{
    game->RegisterScene("Tutorial", "Testes/Tutorial",
                        [](engine::Scene& scene)
                        { scene.CreateObject("Tutorial").AddComponent<zunko::TutorialManager>(); });
    EXPECT_FALSE(Hub::TutorialManager()) << "never opened";

    game->LoadScene("Tutorial");
    auto primeiro = Hub::TutorialManager();
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(&primeiro->GetGameObject(), engine::GameObject::FindObject("Tutorial"));

    // The unload is only queued; the step carries it out.
    game->GetEngine().QueueUnload("Tutorial");
    game->Step();
    EXPECT_FALSE(Hub::TutorialManager()) << "closed, although nothing cleared the slot";

    game->LoadScene("Tutorial");
    EXPECT_TRUE(Hub::TutorialManager());
    // The old handle is kept so that the new manager can be told from the one that went away.
    EXPECT_FALSE(Hub::TutorialManager() == primeiro) << "a later registration replaces the slot";

    auto& outro = game->Spawn<zunko::TutorialManager>();
    EXPECT_EQ(Hub::TutorialManager().Get(), &outro) << "the last to come to life wins";
}
