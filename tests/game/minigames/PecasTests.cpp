/*
 * Tests the parts of the side-scrollers separately: a factory that spawns copies by distance
 * travelled, a background that moves pieces left behind to the front, and a component that removes
 * items once they have been seen and left the view. The fixture supplies one camera and an
 * otherwise empty scene. Instead of playing a game, the tests feed distances or move objects and
 * the camera by hand, then step the loop, so expected positions can be worked out exactly.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "game/minigames/DestroyRenderer.h"
#include "game/minigames/FabricaObjetos.h"
#include "game/minigames/FundoInfinito.h"

#include <gtest/gtest.h>

#include <vector>

using zunko::minigames::DestroyRenderer;
using zunko::minigames::FabricaObjetos;
using zunko::minigames::FundoInfinito;

namespace
{

/// A camera at the origin (9.6 × 5.4 units in view) and a test scene on the real loop.
class PecasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Time::SetTimeScale(1);
        engine::GameObject& c = game.TestScene().CreateObject("Main Camera");
        c.tag = "MainCamera";
        camera = &c.AddComponent<engine::Camera>();
        // Half the visible height: 2.7 gives 5.4 units from top to bottom, and the sides lie 4.8
        // units from the centre.
        camera->orthographicSize = 2.7f;
    }
    // Builds a factory with a single model, kept inactive so that only its copies show. The two
    // distances bound the spacing between spawns, and the position lists are filled because
    // spawning fails when one is empty.
    FabricaObjetos& Fabrica(int maximo, float minimo, float maximoDistancia)
    {
        engine::GameObject& modelo = game.TestScene().CreateObject("Modelo");
        modelo.AddComponent<engine::SpriteRenderer>("art/esportes/osso.svg", engine::Vector2{1, 1});
        modelo.SetActive(false);
        auto& f = game.Spawn<FabricaObjetos>();
        f.maxItensVivosAoMesmoTempo = maximo;
        f.valorMinimoCriarGO = minimo;
        f.valorMaximoCriarGO = maximoDistancia;
        f.posicoesYCriarObjeto = {0, 1};
        f.posicoesZCriarObjeto = {0};
        f.templatesGOs = {&modelo};
        return f;
    }
    engine::testing::HeadlessGame game;
    engine::Camera* camera = nullptr;
};

TEST_F(PecasTest, TheLiveItemCapHoldsHoweverFarTheFrameGoesAndFreesAtOnce)
{
    FabricaObjetos& f = Fabrica(2, 1, 1);
    int criados = 0;
    // 300 units of travel at a spacing of 1 would give far more than two items if the cap did not
    // hold.
    for (int i = 0; i < 200; ++i)
        criados += f.AddValorX(1.5f, static_cast<float>(i)) != nullptr;
    EXPECT_EQ(criados, 2);
    EXPECT_EQ(f.GetGameObject().ChildCount(), 2u);

    engine::Destroy(&f.GetGameObject().GetChild(0));
    // The step completes the removal, so the child no longer counts as alive.
    game.Step();
    // The distance went on growing while capped: the next item comes with the very next step.
    EXPECT_NE(f.AddValorX(0.01f, 300), nullptr);
    // The place is taken again, so even a travel of 100 brings nothing.
    EXPECT_EQ(f.AddValorX(100, 400), nullptr);

    f.SetFabrica(false);
    // Frees a place first, so that the null below comes from the stopped factory and not from the
    // cap.
    engine::Destroy(&f.GetGameObject().GetChild(0));
    game.Step();
    EXPECT_EQ(f.AddValorX(100, 500), nullptr) << "a stopped factory spawns nothing";
}

TEST_F(PecasTest, EqualMinimumAndMaximumSpawnAtThatDistancePlusLessThanAStep)
{
    // The cap is set far above the roughly 24 items that 120 units of travel can give, so only
    // distance decides.
    FabricaObjetos& f = Fabrica(1000, 5, 5);
    constexpr float passo = 0.3f;
    std::vector<float> onde;
    float x = 0;
    for (int i = 0; i < 400; ++i)
    {
        x += passo;
        if (f.AddValorX(passo, x))
            onde.push_back(x);
    }
    ASSERT_GT(onde.size(), 5u);
    EXPECT_FLOAT_EQ(onde[0], passo) << "the first item comes on the first step";
    for (std::size_t i = 1; i < onde.size(); ++i)
    {
        // Spacing is counted from the last spawn. With steps of 0.3 the first sum past 5 is 17
        // steps, or 5.1; a gap of 16 steps, 4.8, would fail. The small margin absorbs float
        // rounding.
        EXPECT_GT(onde[i] - onde[i - 1], 5 - 1e-3f) << i;
        EXPECT_LT(onde[i] - onde[i - 1], 5 + passo + 1e-3f) << i;
    }
}

TEST_F(PecasTest, EmptyModelListsAreAClearErrorNotACrash)
{
    FabricaObjetos& f = Fabrica(3, 1, 1);
    f.posicoesZCriarObjeto.clear();
    // A travel of 2 is past the spacing of 1, so the factory has to choose a position and meets
    // the empty list.
    EXPECT_ANY_THROW(f.AddValorX(2, 0));
}

// Pieces 2 units wide at x 0 and 3 (a gap of 1). The camera jumps to x 6, so the first piece is behind it
// and out of view.
TEST_F(PecasTest, TheFirstRecyclingTouchesWithAContinuousLineAndUsesTheMeasuredGapLater)
{
    for (bool continua : {true, false})
    {
        engine::GameObject& raiz = game.TestScene().CreateObject("Fundo");
        for (float x : {0.0f, 3.0f})
        {
            engine::GameObject& peca = raiz.CreateChild("Peca");
            peca.GetTransform().SetPosition({x, 0});
            peca.AddComponent<engine::SpriteRenderer>("art/esportes/nuvem.svg", engine::Vector2{2, 1});
        }
        auto& fundo = raiz.AddComponent<FundoInfinito>();
        fundo.linhaContinua = continua;
        camera->GetTransform().SetPosition({0, 0});
        // Lets the component collect its pieces while the camera is at 0, so that the next move
        // counts as a travel of 6.
        game.Step();
        ASSERT_EQ(fundo.Fundos().size(), 2u);
        engine::Renderer* p = fundo.Fundos()[0];

        camera->GetTransform().SetPosition({6, 0});
        game.Step();
        // Continuous: right after the last piece (3 + 2). Otherwise gap + camera travel - width = 1 + 6 - 2.
        EXPECT_FLOAT_EQ(p->GetTransform().Position().x, continua ? 5.0f : 10.0f) << continua;
        // A recycled piece goes to the end of the list, which leaves the next one to fall behind
        // at the front.
        EXPECT_EQ(fundo.Fundos().back(), p);
        EXPECT_FLOAT_EQ(fundo.distance.x, 1.0f);

        // The next one reuses the gap measured at the previous recycling: first piece now at 3, last at p.
        engine::Renderer* q = fundo.Fundos()[0];
        // The left edge of the view is now 9.5 - 4.8 = 4.7, and q covers 2 to 4, so it is out of
        // sight. It lands at 8 in the continuous case and at 13 in the other.
        camera->GetTransform().SetPosition({9.5f, 0});
        game.Step();
        EXPECT_FLOAT_EQ(q->GetTransform().Position().x, p->GetTransform().Position().x + 2 + 1) << continua;
        engine::Destroy(&raiz);
        game.Step();
    }
}

TEST_F(PecasTest, AnItemIsRemovedOnlyAfterItWasSeenAndLeftTheView)
{
    auto item = [&](engine::Vector2 onde)
    {
        engine::GameObject& o = game.TestScene().CreateObject("Item");
        o.GetTransform().SetPosition(onde);
        engine::GameObject& imagem = o.CreateChild("Imagem"); // the renderer may sit on a descendant
        imagem.AddComponent<engine::SpriteRenderer>("art/esportes/osso.svg", engine::Vector2{1, 1});
        o.AddComponent<DestroyRenderer>().pausaSegundosDestruir = 0.5f;
        // The handle turns false once the object is destroyed, so the test can go on asking about
        // a removed item.
        return engine::Handle<engine::GameObject>(&o);
    };
    // At x 30 it is far beyond the right edge at 4.8 and never comes into view.
    auto nuncaVisto = item({30, 0});
    auto visto = item({0, 0});
    // Gives the item at the origin time to be seen; without that, moving it away would not start
    // its removal.
    game.Step(2);
    visto->GetTransform().SetPosition({-20, 0});
    game.Step();
    game.AdvanceSeconds(0.4);
    EXPECT_TRUE(visto) << "removed before its pause";
    // 0.4 + 0.2 seconds goes past the pause of 0.5.
    game.AdvanceSeconds(0.2);
    EXPECT_FALSE(visto);
    game.AdvanceSeconds(60);
    EXPECT_TRUE(nuncaVisto) << "an item never seen stays (it may still be ahead)";
}

} // namespace
