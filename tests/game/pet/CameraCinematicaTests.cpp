/*
 * Follows the comic's camera from panel to panel and out to the next scene. The fixture builds a
 * camera over three panels with an optional exit, and the tests press forwards or back and advance
 * time to see the index change at once and the position catch up. A press during a glide is
 * dropped, except one past the last panel when there is an exit.
 */
#include "engine/testing/HeadlessGame.h"
#include "game/guidance/MoveCameraCinematica.h"
#include "game/screens/SceneTransaction.h"

#include <gtest/gtest.h>

using zunko::MoveCameraCinematica;

namespace
{
struct Gibi
{
    engine::testing::HeadlessGame game;
    MoveCameraCinematica* camera = nullptr;
    zunko::SceneTransaction* saida = nullptr;

    explicit Gibi(int primeiro, bool comSaida)
    {
        game.RegisterScene("Fim", "Testes/Fim", [](engine::Scene& s) { s.CreateObject("Fim"); });
        engine::GameObject& objeto = game.TestScene().CreateObject("Camera");
        objeto.SetActive(false); // comes to life once set, as a scene's object would
        auto& c = objeto.AddComponent<MoveCameraCinematica>();
        // Panels lie 10 apart on x and a glide takes about half a second, so 0.25 s after leaving
        // the first one the camera is near 5.
        c.mapaDoGibi = {{0, 0}, {10, 0}, {20, 0}};
        c.indice = primeiro;
        c.move = true;
        if (comSaida)
        {
            auto& t = game.TestScene().CreateObject("Saida").AddComponent<zunko::SceneTransaction>();
            t.goToScene = "Fim";
            t.timeToWait = 0;
            c.sceneTransaction = &t;
            saida = &t;
        }
        objeto.SetActive(true);
        camera = &c;
        game.Step();
    }
    float X() { return camera->GetTransform().LocalPosition().x; }
};
} // namespace

TEST(CameraCinematica, GlidesOnePanelAtATimeAndIgnoresPressesMidGlide)
{
    Gibi gibi(0, false);
    EXPECT_EQ(MoveCameraCinematica::FindMe(), gibi.camera);
    gibi.camera->MoveCamera(-1);
    EXPECT_EQ(gibi.camera->indice, 0) << "nothing before the first panel";
    gibi.camera->MoveCamera(1);
    gibi.game.AdvanceSeconds(0.25);
    EXPECT_NEAR(gibi.X(), 5, 0.5f);
    gibi.camera->MoveCamera(1);
    EXPECT_EQ(gibi.camera->indice, 1) << "a press during the glide is ignored";
    gibi.game.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(gibi.X(), 10);
    gibi.camera->MoveCamera(1);
    gibi.game.AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(gibi.X(), 20);
    gibi.camera->MoveCamera(1);
    gibi.game.AdvanceSeconds(0.2);
    EXPECT_EQ(gibi.camera->indice, 2) << "past the last panel without a transition: nothing";
}

TEST(CameraCinematica, StartingLaterGlidesBackAndLeavesPastTheLastEvenMidGlide)
{
    Gibi gibi(2, true);
    EXPECT_FLOAT_EQ(gibi.X(), 20) << "placed on its first panel";
    gibi.game.AdvanceSeconds(0.55);
    EXPECT_EQ(gibi.camera->indice, 1) << "the opening glide back";
    // The opening glide must be over before the next press, which would otherwise be ignored and
    // leave the index at 1.
    gibi.game.AdvanceSeconds(0.6);
    gibi.camera->MoveCamera(1);
    gibi.game.Step();
    ASSERT_EQ(gibi.camera->indice, 2);
    gibi.camera->MoveCamera(1); // still gliding to the last panel
    gibi.game.Step(3);
    EXPECT_NE(gibi.game.GetEngine().FindScene("Fim"), nullptr);
}
