/*
 * Draws small scenes into a 200×100 picture and compares single pixels with the colour expected
 * there. Draw(x, y) renders the world and gives back one pixel's colour, and Near decides whether
 * two colours match. The drawing tests first make a camera of half-height 1, so until the camera
 * moves a world point (x, y) falls on pixel (100 + 50x, 50 - 50y). Destroyed objects go at the
 * next Step, so a test that reuses its scene needs one between cases. The last test draws nothing
 * and checks the camera's conversions by numbers alone.
 */
#include "DrawingFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TrailRenderer.h"

#include <SDL2/SDL_image.h>

using engine::Color;
using engine::SpriteRenderer;
using engine::Vector2;
using namespace render_test;

namespace
{
// Sizes are in world units, so the default covers 50×50 pixels in these tests. The object owns the
// component: the reference ends with it.
SpriteRenderer& Sprite(engine::testing::HeadlessGame& game, const std::string& asset, Vector2 position,
                       Vector2 size = {1, 1})
{
    auto& object = game.TestScene().CreateObject(asset);
    object.GetTransform().SetPosition(position);
    return object.AddComponent<SpriteRenderer>(asset, size);
}
} // namespace

// 200×100 pixels with a half-height of 1: 50 pixels per unit, the origin at pixel (100, 50).
TEST_F(DrawingTest, SpriteLandsWhereTheCameraPutsItTintedTurnedAndScaledByItsParents)
{
    MakeCamera(1);
    auto& white = Sprite(game, "quadrado.svg", {1, 0});
    white.color = GREEN;
    EXPECT_TRUE(Near(Draw(150, 50), GREEN)) << "centre of the square, tinted";
    EXPECT_TRUE(Near(Draw(128, 28), GREEN)) << "inside its top-left corner (125, 25)";
    EXPECT_TRUE(Near(Draw(122, 50), GREY)) << "left of its edge";
    EXPECT_TRUE(Near(Draw(100, 50), GREY)) << "the world origin is empty";

    // Turned by 45°, the square reaches 25·√2 ≈ 35.4 px from its centre along the axes. Pixel
    // (128, 28) is 22 px off both ways, and 22 + 22 = 44 > 35.4 puts it outside; (150, 18) is 32
    // px straight up, inside.
    white.GetTransform().SetLocalRotation(45);
    EXPECT_TRUE(Near(Draw(128, 28), GREY)) << "a turned square leaves its old corner";
    EXPECT_TRUE(Near(Draw(150, 18), GREEN)) << "and reaches higher (top vertex at y 14.6)";

    white.GetTransform().SetLocalRotation(0);
    auto& parent = game.TestScene().CreateObject("Pai");
    parent.GetTransform().SetLocalScale({2, 2});
    // With false the local position and scale stay as they are and the parent's apply on top. The
    // square now spans x 150 to 250, cut off by the picture at 200, and the full height.
    white.GetGameObject().SetParent(&parent, false); // local (1, 0) under ×2 → world (2, 0), 2 units wide
    EXPECT_TRUE(Near(Draw(160, 50), GREEN));
    EXPECT_TRUE(Near(Draw(195, 10), GREEN)) << "the parent's scale grows it";

    // A height of 0 is worked out from the picture's own shape: 0.5 unit wide gives 25×25 px
    // around (50, 25), from y 12.5 to 37.5.
    auto& png = Sprite(game, "azul.png", {-1, 0.5f}, {0.5f, 0});
    EXPECT_TRUE(Near(Draw(50, 25), BLUE)) << "PNG with only a width keeps its square shape";
    EXPECT_TRUE(Near(Draw(50, 10), GREY)) << "height 0.5 unit: 12.5 px above the centre";
    png.pivot = {0, 0};
    EXPECT_TRUE(Near(Draw(60, 15), BLUE)) << "pivot (0, 0): its lower-left corner sits on the position";
}

TEST_F(DrawingTest, MissingPictureWarnsOnceAndDrawsNothing)
{
    MakeCamera(1);
    engine::LogCapture log;
    Sprite(game, "nao_existe.svg", {0, 0});
    EXPECT_TRUE(Near(Draw(100, 50), GREY));
    // The second frame meets the same missing picture again; a warning per frame would make the
    // count 2.
    Draw(100, 50);
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.find("Imagem não encontrada: nao_existe.svg") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(DrawingTest, SortingLayerThenOrderThenHierarchyDecideWhoIsOnTop)
{
    MakeCamera(1);
    struct Case
    {
        const char* layerA;
        int orderA;
        const char* layerB;
        int orderB;
        Color top;
    };
    // A is red and created first, B is blue and created later.
    for (auto [layerA, orderA, layerB, orderB, top] :
         {Case{"Default", 0, "Default", 0, BLUE}, Case{"Default", 1, "Default", 0, RED},
          Case{"Frente", 0, "Zunko", 9, RED}, Case{"Fundo", 5, "Objetos", -5, BLUE}})
    {
        // A spans x 75 to 125 and B, shifted by 0.2 unit, 85 to 135, so pixel 105 lies in both and
        // shows whichever is drawn last. The cases go down the ranking: a full tie goes to the
        // later object, then order decides within a layer, then the layer beats order even at 0
        // against 9.
        auto& a = Sprite(game, "vermelho.svg", {0, 0});
        auto& b = Sprite(game, "quadrado.svg", {0.2f, 0});
        b.color = BLUE;
        a.SetSortingLayer(layerA);
        a.sortingOrder = orderA;
        b.SetSortingLayer(layerB);
        b.sortingOrder = orderB;
        Color seen = Draw(105, 50);
        EXPECT_TRUE(Near(seen, top)) << layerA << orderA << " vs " << layerB << orderB << ": "
                                     << Describe(seen);
        engine::Destroy(&a.GetGameObject());
        engine::Destroy(&b.GetGameObject());
        // Destroy only marks, so without this step the next case would draw over the sprites of
        // this one.
        game.Step();
    }
    EXPECT_EQ(engine::SortingLayers::ValueOf("Zunko"), 3);
    EXPECT_EQ(engine::SortingLayers::NameOf(4), "Frente");
}

TEST_F(DrawingTest, HiddenOrInactiveRenderersAndThingsOutOfViewAreNotDrawn)
{
    auto& camera = MakeCamera(1);
    auto& s = Sprite(game, "vermelho.svg", {0, 0});
    s.visible = false;
    EXPECT_TRUE(Near(Draw(100, 50), GREY));
    s.visible = true;
    s.GetGameObject().SetActive(false);
    EXPECT_TRUE(Near(Draw(100, 50), GREY));
    s.GetGameObject().SetActive(true);
    EXPECT_TRUE(Near(Draw(100, 50), RED));
    // Two units are 100 px: the sprite's centre goes from x 100 to x 0, leaving its right half in
    // view. A sprite partly outside the picture must still be drawn.
    camera.GetTransform().SetPosition({2, 0}); // the camera moves right: the sprite moves left on screen
    EXPECT_TRUE(Near(Draw(0, 50), RED));
    EXPECT_TRUE(Near(Draw(100, 50), GREY));
}

TEST_F(DrawingTest, SvgIsRasterisedAgainOnlyWhenTheSizeChangesByAStep)
{
    MakeCamera(1);
    auto& s = Sprite(game, "quadrado.svg", {0, 0}, {2, 2}); // 100 px: the picture's own size
    // The pixel asked for doesn't matter here; Draw is called so that the texture cache has to
    // supply the picture.
    Draw(0, 0);
    std::size_t first = graphics->Textures().Rasterisations();
    s.size = {2.1f, 2.1f}; // 105 px: the same 125 px rung
    Draw(0, 0);
    s.size = {1.9f, 1.9f};
    Draw(0, 0);
    // 105 px may need one rung more than 100 px did, but 95 px must find a texture already made.
    // At 300 px no earlier texture will do, so exactly one more is made.
    EXPECT_LE(graphics->Textures().Rasterisations(), first + 1);
    std::size_t before = graphics->Textures().Rasterisations();
    s.size = {6, 6};
    Draw(0, 0);
    EXPECT_EQ(graphics->Textures().Rasterisations(), before + 1);
    // These values fit rungs at powers of 1.25, with anything between two rungs rounded up: 1.3
    // lies between 1.25 and 1.5625, hence 2.
    EXPECT_EQ(engine::TextureCache::Bucket(1.0f), 0);
    EXPECT_EQ(engine::TextureCache::Bucket(1.25f), 1);
    EXPECT_EQ(engine::TextureCache::Bucket(1.3f), 2);
    EXPECT_EQ(engine::TextureCache::NaturalSize("faixa.svg"), (Vector2{200, 100}));
}

TEST_F(DrawingTest, BlurSoftensTheWorldEdgeWhileOn)
{
    auto& camera = MakeCamera(1);
    // The sprite covers x 0 to 100, so pixel 97 is 3 px inside its edge, near enough for blur to
    // mix in grey, while pixel 10 is 90 px away.
    Sprite(game, "vermelho.svg", {-1, 0}, {2, 2}); // left half red, right half grey
    auto& blur = camera.GetGameObject().AddComponent<engine::BlurEffect>();
    EXPECT_TRUE(Near(Draw(97, 50), RED)) << "iterations 0: sharp";
    blur.iterations = 4;
    Color edge = Draw(97, 50);
    EXPECT_FALSE(Near(edge, RED)) << Describe(edge);
    EXPECT_GT(edge.r, 0.5f) << "still reddish: " << Describe(edge);
    EXPECT_TRUE(Near(Draw(10, 50), RED, 0.15f)) << "far from the edge the colour stays";
    // The iterations stay at 4, so the sharp edge comes from disabling the component alone.
    blur.SetEnabled(false);
    EXPECT_TRUE(Near(Draw(97, 50), RED));
}

TEST_F(DrawingTest, ParticlesEmitFlyFadeAndStop)
{
    MakeCamera(1);
    auto& object = game.TestScene().CreateObject("Particulas");
    auto& p = object.AddComponent<engine::ParticleEmitter>();
    // Emptied before the settings change, so that the counts below hold only particles made by
    // Play with these values. Equal minimum and maximum speeds and no spread make their path
    // predictable.
    p.Stop();
    p.Clear();
    p.burst = 5;
    p.rateOverTime = 20;
    p.lifetime = 0.5f;
    p.startSpeedMin = p.startSpeedMax = 1;
    p.direction = 0;
    p.spread = 0;
    p.startSize = p.endSize = 0.4f;
    p.startColor = p.endColor = RED;
    p.Play();
    EXPECT_EQ(p.ParticleCount(), 5);
    // After 0.25 s at speed 1 the burst is centred on x 112.5. The rate adds about 20 × 0.25 = 5
    // particles to the 5 of the burst; asking for 8 leaves room for frame rounding.
    game.AdvanceSeconds(0.25);
    EXPECT_TRUE(Near(Draw(112, 50), RED)) << "burst particles a quarter unit to the right";
    EXPECT_GE(p.ParticleCount(), 8);
    p.Stop();
    game.AdvanceSeconds(0.6);
    EXPECT_EQ(p.ParticleCount(), 0) << "all lived out their lifetime";
    EXPECT_FALSE(p.IsPlaying());

    p.maxParticles = 3;
    // Emit works on a stopped emitter too, but maxParticles caps it: 3 of the 10 are made.
    p.Emit(10);
    EXPECT_EQ(p.ParticleCount(), 3);
    engine::Time::SetTimeScale(0);
    // One second is twice the lifetime, so the particles would be gone if they aged in real time.
    game.AdvanceSeconds(1);
    EXPECT_EQ(p.ParticleCount(), 3) << "frozen while game time stands still";
    engine::Time::SetTimeScale(1);
}

TEST_F(DrawingTest, TrailFollowsTheObjectAndFadesAway)
{
    MakeCamera(1);
    auto& object = game.TestScene().CreateObject("Rastro");
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = trail.endWidth = 0.3f;
    trail.startColor = trail.endColor = BLUE;
    // Eleven frames carry the object from x -1.5 to 0, one step per position so that each can
    // leave a point. That takes far less than the 0.5 s trail time, so none has expired when they
    // are counted.
    for (int i = 0; i <= 10; ++i)
    {
        object.GetTransform().SetPosition({-1.5f + 0.15f * i, 0});
        game.Step();
    }
    EXPECT_GE(trail.PointCount(), 10);
    EXPECT_TRUE(Near(Draw(50, 50), BLUE)) << "the path at x = -1";
    EXPECT_TRUE(Near(Draw(50, 30), GREY)) << "narrow: nothing 0.4 unit above it";
    game.AdvanceSeconds(0.6);
    EXPECT_LE(trail.PointCount(), 1) << "points older than the trail time are gone";
    EXPECT_TRUE(Near(Draw(50, 50), GREY));
}

TEST_F(DrawingTest, ScreenshotHoldsTheDrawnFrame)
{
    MakeCamera(1);
    Sprite(game, "vermelho.svg", {0, 0});
    game.GetEngine().Draw();
    std::string file = folder + "/quadro.png";
    ASSERT_TRUE(graphics->SaveScreenshot(file));
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 200);
    EXPECT_EQ(shot->h, 100);
    // The loaded surface may have another pixel layout, so it is converted before being read as
    // 32-bit values. The pitch is in bytes and may include padding, hence pitch / 4 for a row; the
    // mask drops alpha.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    Uint32 pixel = static_cast<Uint32*>(argb->pixels)[50 * (argb->pitch / 4) + 100];
    EXPECT_EQ(pixel & 0xffffff, 0xff0000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
}

TEST(Camera, ConversionsRoundTripAndMatchTheView)
{
    engine::testing::HeadlessGame game;
    engine::Screen::SetFallbackSize(1280, 720);
    auto& camera = game.Spawn<engine::Camera>();
    // The half-height comes to 2.7, and 2.7 × 1280 / 720 gives the half-width 4.8. With the camera
    // at (1, 2) the view spans x -3.8 to 5.8 and y -0.7 to 4.7.
    camera.orthographicSize = 4.8f / (1280.0f / 720.0f); // visible width 9.6
    camera.GetTransform().SetPosition({1, 2});
    EXPECT_EQ(engine::Camera::Main(), &camera);
    EXPECT_NEAR(camera.HalfWidth(), 4.8f, 1e-4f);
    Vector2 centre = camera.ScreenToWorldPoint({640, 360});
    EXPECT_NEAR(centre.x, 1, 1e-4f);
    EXPECT_NEAR(centre.y, 2, 1e-4f);
    Vector2 topLeft = camera.ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(topLeft.x, 1 - 4.8f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 2 + 2.7f, 1e-3f) << "pixels run down, the world up";
    for (Vector2 p : {Vector2{0, 0}, Vector2{1279, 719}, Vector2{333.5f, 17.25f}})
    {
        Vector2 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
    // The rectangle is its lower-left corner and its size: from 5.9 it starts past the right edge,
    // and from y -1.8 it ends at -0.8, just under the view.
    EXPECT_TRUE(camera.IsVisible({5.7f, 2, 1, 1})) << "overlaps the right edge at x 5.8";
    EXPECT_FALSE(camera.IsVisible({5.9f, 2, 1, 1}));
    EXPECT_FALSE(camera.IsVisible({0, -1.8f, 1, 1})) << "below the bottom edge at y -0.7";
    camera.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}
