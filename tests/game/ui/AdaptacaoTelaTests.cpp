/*
 * Checks how the interface adapts to the screen and the hardware: anchoring, camera size, scale
 * and position by aspect ratio, then quality level and sorting layer. The Tela tests share the
 * static fallback size of engine::Screen. They set it, let the component react through activation,
 * a frame step or a direct call, and compare the transform or camera with numbers worked out by
 * hand. The plain TEST cases at the end do without that fixture: two build their own HeadlessGame,
 * and the hardware one needs no game.
 */
#include "engine/platform/Browser.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "game/ui/AjustarEscala.h"
#include "game/ui/CameraSize.h"
#include "game/ui/Gravity.h"
#include "game/ui/QualitySettingsDev.h"
#include "game/ui/ScaleComponent.h"
#include "game/ui/SortingLayer.h"

#include <gtest/gtest.h>

#include <memory>

using zunko::Gravity;

namespace
{

/// A headless run whose screen has the given size in pixels, with a main camera of half-height 2.7.
class Tela : public ::testing::Test
{
protected:
    // The size is static state outside the game, so it outlives a test unless it is put back.
    void Tamanho(int largura, int altura) { engine::Screen::SetFallbackSize(largura, altura); }
    void SetUp() override
    {
        // Set before the game exists, so that what is created in it meets a 16:9 screen from the
        // start.
        Tamanho(1280, 720);
        game = std::make_unique<engine::testing::HeadlessGame>();
        engine::GameObject& objeto = game->TestScene().CreateObject("Main Camera");
        objeto.tag = "MainCamera";
        camera = &objeto.AddComponent<engine::Camera>();
        camera->orthographicSize = 2.7f;
    }
    void TearDown() override
    {
        // The game goes first, so the size changes back with none of its components left to react.
        game.reset();
        Tamanho(1280, 720);
    }
    std::unique_ptr<engine::testing::HeadlessGame> game;
    // Points into the scene held by `game`, so it must not be used after game.reset().
    engine::Camera* camera = nullptr;
};

// An anchored coordinate is the view's half-extent minus scaleWidth or scaleHeight, shifted by
// twice the margin. Here x = 4.8 - 0.5 - 0.2 = 4.1 and y = 2.7 - 0.25 + 0.1 = 2.55. The bottom
// margin pushes up even though the anchor is TOP.
TEST_F(Tela, GravityAnchorsWithDoubledMarginsAndPicksPortraitOnASquareView)
{
    auto& g = game->Spawn<Gravity>();
    g.scaleWidth = 0.5f;
    g.scaleHeight = 0.25f;
    g.landX = Gravity::X::RIGHT;
    g.landY = Gravity::Y::TOP;
    g.landMarginRight = 0.1f;
    g.landMarginBottom = 0.05f;
    g.portX = Gravity::X::LEFT;
    g.portY = Gravity::Y::BOTTOM;
    g.OnValidate(); // settings edited: placed again for the view it already knows
    // 16:9: h = 2.7 × 16/9 = 4.8.
    EXPECT_TRUE(g.landscape);
    EXPECT_FALSE(g.portrait);
    EXPECT_NEAR(g.GetTransform().LocalPosition().x, (4.8f - 0.5f) - 2 * 0.1f, 1e-4f);
    EXPECT_NEAR(g.GetTransform().LocalPosition().y, (2.7f - 0.25f) + 2 * 0.05f, 1e-4f);

    // Both half-extents are now 2.7 and the tie goes to portrait. The port anchors take over and
    // the land margins no longer count: x = -2.2, y = -2.45.
    Tamanho(600, 600); // v = h: portrait
    g.Watch();
    EXPECT_TRUE(g.portrait);
    EXPECT_FALSE(g.landscape);
    EXPECT_NEAR(g.GetTransform().LocalPosition().x, -(2.7f - 0.5f), 1e-4f);
    EXPECT_NEAR(g.GetTransform().LocalPosition().y, -(2.7f - 0.25f), 1e-4f);
}

TEST_F(Tela, GravityCentredWithoutMarginsIsTheOriginAndLeavesAMovedObjectWhileTheViewKeepsItsSize)
{
    engine::GameObject& o = game->TestScene().CreateObject("Ancorado");
    // Inactive during setup, so the component comes to life with the object already at {3, 1}. The
    // origin expected below then proves a placement, not an untouched default.
    o.SetActive(false);
    o.GetTransform().SetLocalPosition({3, 1});
    auto& g = o.AddComponent<Gravity>();
    o.SetActive(true);
    game->Step();
    EXPECT_EQ(g.GetTransform().LocalPosition(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(g.verticalSize, 2.7f);

    // A marker: if the object were placed on every frame, the three steps would pull it back to
    // the origin.
    g.GetTransform().SetLocalPosition({1, 1});
    game->Step(3);
    EXPECT_EQ(g.GetTransform().LocalPosition(), engine::Vector2(1, 1)) << "same view: not placed again";

    Tamanho(1024, 768);
    game->Step();
    EXPECT_EQ(g.GetTransform().LocalPosition(), engine::Vector2(0, 0)) << "a new view size places it again";
}

TEST_F(Tela, CameraSizeKeepsTheWidthAndFollowsAResize)
{
    auto& tamanho = camera->GetGameObject().AddComponent<zunko::CameraSize>();
    tamanho.Aplicar();
    EXPECT_NEAR(camera->orthographicSize, 4.8f / (16.0f / 9.0f), 1e-4f);
    EXPECT_NEAR(camera->HalfWidth(), 4.8f, 1e-4f);
    Tamanho(1024, 768);
    game->Step();
    EXPECT_NEAR(camera->orthographicSize, 3.6f, 1e-4f);
    EXPECT_NEAR(camera->HalfWidth(), 4.8f, 1e-4f);

    // With a floor on the height, a 21:9 screen shows the whole design height and more width.
    tamanho.alturaMinima = 2.7f;
    // 2560/1080 is about 2.37, so the width alone would ask for a half-height of 4.8 / 2.37 ≈
    // 2.03. The floor of 2.7 wins and the half-width grows to about 6.4.
    Tamanho(2560, 1080);
    game->Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.7f);
    EXPECT_GT(camera->HalfWidth(), 4.8f);
}

// The factor is the design ratio over the screen ratio, both as two-decimal values: 1.6 for the
// default design, 1.78 and 1.33 for the screens. It applies to both axes, so {2, 1} becomes about
// {1.798, 0.899} at 16:9 without the flag.
TEST_F(Tela, ScaleComponentUsesTheRatioOfTheScreenAgainstTheDesign)
{
    struct Caso
    {
        int largura, altura;
        bool ignorar;
        float esperado;
    };
    for (auto [largura, altura, ignorar, esperado] : {
             Caso{1280, 720, false, 1.6f / 1.78f}, // ≈ 0.899
             Caso{1024, 768, false, 1.6f / 1.33f}, // ≈ 1.203
             Caso{1280, 720, true, 1},             // wider than the design: unchanged
             Caso{1024, 768, true, 1.6f / 1.33f},  // narrower: enlarged all the same
         })
    {
        Tamanho(largura, altura);
        engine::GameObject& o = game->TestScene().CreateObject("Escalado");
        o.GetTransform().SetLocalScale({2, 1});
        auto& s = o.AddComponent<zunko::ScaleComponent>();
        s.ignoreRatioMaior = ignorar;
        s.ratio = zunko::ScaleComponent::GetRatio();
        // Set again so that the expected numbers start from {2, 1}, whatever adding the component
        // to an active object did to the scale.
        o.GetTransform().SetLocalScale({2, 1});
        s.Scale();
        EXPECT_NEAR(o.GetTransform().LocalScale().x, 2 * esperado, 1e-3f) << largura << " " << ignorar;
        EXPECT_NEAR(o.GetTransform().LocalScale().y, esperado, 1e-3f) << largura << " " << ignorar;
        EXPECT_EQ(s.IgnoreThisRario(), ignorar && largura == 1280);
    }
    EXPECT_NEAR(1.6f / 1.78f, 0.899f, 1e-3f);
    EXPECT_NEAR(1.6f / 1.33f, 1.203f, 1e-3f);
}

// 1.33 / 1.78 ≈ 0.747. Back at 4:3 the scale must be 1 again; multiplying the current scale
// instead of the original one would leave it at 0.747.
TEST_F(Tela, ScaleComponentScalesOnceWhenCreatedAndAgainFromTheOriginalAfterAResize)
{
    Tamanho(1024, 768);
    engine::GameObject& modelo = game->TestScene().CreateObject("Modelo");
    modelo.SetActive(false);
    modelo.AddComponent<zunko::ScaleComponent>().aspectRatioDefault =
        zunko::ScaleComponent::AspectRatio::_4x3;
    modelo.SetActive(true); // comes to life here: 4:3 on a 4:3 screen
    EXPECT_NEAR(modelo.GetTransform().LocalScale().x, 1, 1e-3f);
    Tamanho(1280, 720);
    game->Step();
    EXPECT_NEAR(modelo.GetTransform().LocalScale().x, 1.33f / 1.78f, 1e-3f);
    Tamanho(1024, 768);
    game->Step();
    EXPECT_NEAR(modelo.GetTransform().LocalScale().x, 1, 1e-3f) << "never compounded";
}

TEST_F(Tela, AjustarEscalaAppliesOnlyItsEntriesInsideTheRangeAndSkipsAnEmptySlot)
{
    Tamanho(1024, 768);
    engine::GameObject& a = game->TestScene().CreateObject("A");
    engine::GameObject& b = game->TestScene().CreateObject("B");
    // Configures an adjuster while inactive, since it applies its entries on activation. `objetos`
    // and `novosScales` pair up by index, and `quantos` counts slots from 0, empty ones included:
    // 2 covers the null and `a`, but not `b`.
    auto ajuste = [&](int quantos, float minimo, float maximo) -> zunko::AjustarEscala&
    {
        engine::GameObject& o = game->TestScene().CreateObject("Ajuste");
        o.SetActive(false);
        auto& e = o.AddComponent<zunko::AjustarEscala>();
        e.aspectRatioMin = minimo;
        e.aspectRatioMax = maximo;
        e.quantidadeItensParaEscalar = quantos;
        e.objetos = {nullptr, &a, &b};
        e.novosScales = {{9, 9}, {2, 2}, {3, 3}};
        o.SetActive(true);
        return e;
    };
    ajuste(0, 1.2f, 1.4f);
    EXPECT_EQ(a.GetTransform().LocalScale(), engine::Vector2(1, 1)) << "0 entries: nothing";
    ajuste(2, 1.5f, 2.0f);
    EXPECT_EQ(a.GetTransform().LocalScale(), engine::Vector2(1, 1)) << "outside the range: nothing";
    // 1024/768 and 4/3 are the same quotient and round to the same float, so an exclusive upper
    // bound would fail here.
    ajuste(2, 1.2f, 4.0f / 3.0f); // the range is inclusive
    EXPECT_EQ(a.GetTransform().LocalScale(), engine::Vector2(2, 2)) << "the empty slot 0 is skipped";
    EXPECT_EQ(b.GetTransform().LocalScale(), engine::Vector2(1, 1)) << "only 2 entries";

    Tamanho(1280, 720); // leaving the range gives back the original scale
    game->Step();
    EXPECT_EQ(a.GetTransform().LocalScale(), engine::Vector2(1, 1));
}

// The fixture's 1280x720 gives 1.778, inside 1.7 to 1.8, so activation alone moves the object.
TEST_F(Tela, AjustarPosicaoReplacesPositions)
{
    engine::GameObject& a = game->TestScene().CreateObject("A");
    engine::GameObject& o = game->TestScene().CreateObject("Ajuste");
    o.SetActive(false);
    auto& e = o.AddComponent<zunko::AjustarPosicao>();
    e.aspectRatioMin = 1.7f;
    e.aspectRatioMax = 1.8f;
    e.quantidadeItensParaEscalar = 1;
    e.objetos = {&a};
    e.novasPosicoes = {{-2, 0.5f}};
    o.SetActive(true);
    EXPECT_EQ(a.GetTransform().LocalPosition(), engine::Vector2(-2, 0.5f));
}

TEST(QualitySettingsDev, EachHardwareCountIsOneThirdTruncated)
{
    struct Caso
    {
        int memoria, processadores, mhz, niveis, esperado;
    };
    for (auto [memoria, processadores, mhz, niveis, esperado] : {
             Caso{256, 2, 1200, 6, 2},   // half of every reference: 2.5 truncated
             Caso{512, 4, 2400, 6, 5},   // every reference: the top
             Caso{4096, 64, 5000, 3, 2}, // beyond them: still the top
             Caso{0, 4, 2400, 3, 1},     // a software renderer: no graphics memory
             Caso{0, 1, 0, 3, 0},
         })
    {
        engine::DeviceInfo d;
        d.graphicsMemoryMb = memoria;
        d.processorCount = processadores;
        d.processorFrequencyMhz = mhz;
        EXPECT_EQ(zunko::QualitySettingsDev::deviceQuality(d, niveis), esperado) << memoria << " " << niveis;
    }
}

TEST(Quality, LevelsCapTheBlurAndParticlesAndALockedRunKeepsItsLevel)
{
    engine::testing::HeadlessGame game;
    const auto& niveis = engine::Quality::Levels();
    ASSERT_EQ(niveis.size(), 3u);
    EXPECT_EQ(engine::Quality::Level(), 2) << "a run starts at the top level";
    // Levels must run from cheapest to richest: blur and particles may not drop as the index
    // rises, and the raster step may not grow.
    for (std::size_t i = 1; i < niveis.size(); ++i)
    {
        EXPECT_LE(niveis[i - 1].maxBlurIterations, niveis[i].maxBlurIterations);
        EXPECT_LE(niveis[i - 1].particleDensity, niveis[i].particleDensity);
        EXPECT_GE(niveis[i - 1].rasterStep, niveis[i].rasterStep);
    }
    engine::Quality::SetLevel(0);
    EXPECT_EQ(engine::Quality::Current().name, "baixa");
    engine::Quality::SetLevel(99);
    EXPECT_EQ(engine::Quality::Level(), 2) << "clamped";
    engine::Quality::Lock(true);
    engine::Quality::SetLevel(0);
    EXPECT_EQ(engine::Quality::Level(), 2);
}

TEST(SortingLayer, GivesEveryActiveRendererBelowItsLayer)
{
    engine::testing::HeadlessGame game;
    engine::GameObject& raiz = game.TestScene().CreateObject("Raiz");
    auto& a = raiz.AddComponent<engine::SpriteRenderer>();
    engine::GameObject& filho = raiz.CreateChild("Filho");
    auto& b = filho.AddComponent<engine::SpriteRenderer>();
    engine::GameObject& escondido = raiz.CreateChild("Escondido");
    auto& c = escondido.AddComponent<engine::SpriteRenderer>();
    escondido.SetActive(false);
    auto& camada = raiz.AddComponent<zunko::SortingLayer>();
    camada.layerName = "Frente";
    // Called by hand because the name was assigned after the component was added. The hidden child
    // was switched off before this call and so keeps "Default".
    camada.SetSortingLayer();
    EXPECT_EQ(a.SortingLayerName(), "Frente");
    EXPECT_EQ(b.SortingLayerName(), "Frente");
    EXPECT_EQ(c.SortingLayerName(), "Default");
}

} // namespace
