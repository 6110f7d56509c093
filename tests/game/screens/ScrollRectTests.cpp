#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class ScrollRectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::GameObject& canvas = game.TestScene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>().scaleMode = engine::CanvasScaleMode::CONSTANT_PIXEL_SIZE;
        engine::GameObject& lista = canvas.CreateChild("Lista");
        lista.AddComponent<engine::RectTransform>().Stretch();
        lista.AddComponent<engine::Image>();
        conteudo = &lista.CreateChild("Conteudo");
        conteudo->tag = zunko::ScrollRect::tagConteudo;
        for (float x : {0.0f, 300.0f, 600.0f})
            conteudo->CreateChild("Item").GetTransform().SetLocalPosition({x, 0});
        scroll = &lista.AddComponent<zunko::ScrollRect>();
        game.Step();
    }

    float X() const { return conteudo->GetTransform().LocalPosition().x; }

    engine::testing::HeadlessGame game;
    engine::GameObject* conteudo = nullptr;
    zunko::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DragStopsAtTheLimitsAndDampsTheMovement)
{
    ASSERT_EQ(scroll->boxChild.Get(), conteudo);
    game.PointerDown(400, 300);
    game.Step();
    ASSERT_TRUE(scroll->down);
    game.PointerMove(450, 300); // past limitLeft (0)
    game.Step();
    EXPECT_FLOAT_EQ(X(), scroll->limitLeft);
    EXPECT_FLOAT_EQ(scroll->forcaX, 50 * 0.75f);

    game.PointerMove(170, 300); // 280 to the left: inside the limits, the list follows the finger
    game.Step();
    EXPECT_FLOAT_EQ(X(), -280);
    game.PointerMove(-2000, 300);
    game.Step();
    EXPECT_FLOAT_EQ(X(), scroll->limitRight);
}

// After a release the list coasts and the spring brings the nearest child to the content's origin.
TEST_F(ScrollRectTest, ReleaseCoastsAndSnapsToTheNearestChild)
{
    game.PointerDown(400, 300);
    game.Step();
    game.PointerMove(120, 300);
    game.Step();
    game.PointerUp(120, 300);
    game.Step(600);
    EXPECT_TRUE(scroll->sliding);
    EXPECT_NEAR(X(), -300, 2);
    EXPECT_GE(X(), scroll->limitRight);
    EXPECT_LE(X(), scroll->limitLeft);
}

// A child that cannot reach the origin inside the limits (the list's end) is pulled only to the limit: let go
// near the end, the list rests flush there instead of springing back to an earlier child.
TEST_F(ScrollRectTest, TheEndOfTheListRestsFlushAtItsLimit)
{
    scroll->limitRight = -450; // the last child (600) can only come to 450 from the origin
    game.PointerDown(900, 300);
    game.Step();
    game.PointerMove(460, 300);
    game.Step();
    ASSERT_FLOAT_EQ(X(), -440);
    game.PointerUp(460, 300);
    game.Step(600);
    EXPECT_NEAR(X(), -450, 1);
    EXPECT_FALSE(scroll->TemMais(1));
    EXPECT_TRUE(scroll->TemMais(-1));
}

// The arrows' push: the list coasts that way and settles on a child, as after a fling; nothing more lies
// before the first child at rest.
TEST_F(ScrollRectTest, APushMovesTheListByAboutItsDistanceAndSettlesOnAChild)
{
    EXPECT_FALSE(scroll->TemMais(-1));
    EXPECT_TRUE(scroll->TemMais(1));
    scroll->Empurrar(1, 300);
    game.Step(600);
    EXPECT_NEAR(X(), -300, 2);
    scroll->Empurrar(-1, 300);
    game.Step(600);
    EXPECT_NEAR(X(), 0, 2);
}

TEST_F(ScrollRectTest, CurrentItemIsTheChildClosestToTheOriginFirstOnATie)
{
    conteudo->GetTransform().SetLocalPosition({-450, 0});
    EXPECT_EQ(scroll->CheckCurrentItem(), &conteudo->GetChild(1));
    conteudo->GetTransform().SetLocalPosition({-560, 0});
    EXPECT_EQ(scroll->CheckCurrentItem(), &conteudo->GetChild(2));
}

} // namespace
