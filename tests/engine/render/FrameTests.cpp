/*
 * Checks what the renderer does and what it manages to avoid doing: storing clear margins, drawing
 * things out of view, repeating an unchanged frame, stalling on a new picture size, blurring the
 * same world twice and rasterising a picture already kept on disk. Each test reads pixels to show
 * that the image is right, and counters or the last frame's command list to show that the work was
 * saved. Counters run on through a test, so most checks compare with a value taken just before the
 * change. Pictures made on worker threads are waited for by drawing repeatedly.
 */
#include "DrawingFixture.h"

#include "engine/render/BlurEffect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

using engine::SpriteRenderer;
using engine::Vector2;
using namespace render_test;

namespace
{
class FrameTest : public DrawingTest
{
protected:
    /// A 200×100 canvas, clear but for a red 40×20 block whose top-left corner is at (120, 10).
    void WriteLayer(const std::string& name)
    {
        std::ofstream(folder + "/" + name)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" viewBox=\"0 0 200 "
               "100\"><rect x=\"120\" y=\"10\" width=\"40\" height=\"20\" fill=\"#ff0000\"/></svg>";
    }
    SpriteRenderer& Sprite(const std::string& asset, Vector2 position, Vector2 size)
    {
        auto& object = game.TestScene().CreateObject(asset);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<SpriteRenderer>(asset, size);
    }
    // The count includes the camera's background fill, so an empty view gives 1.
    std::size_t Drawn()
    {
        game.GetEngine().Draw();
        return graphics->LastFrame().Commands().size();
    }
};
} // namespace

// 200×100 pixels, half-height 1: 50 px per unit, 4 units across.
TEST_F(FrameTest, LayeredArtIsStoredWithoutItsClearMarginsAndDrawnWhereItWas)
{
    MakeCamera(1);
    // Set before the first draw, so the picture is already cropped when it is first made.
    graphics->Textures().SetCropMargins(true); // off by default on the software renderer
    WriteLayer("camada.svg");
    auto& layer = Sprite("camada.svg", {0, 0}, {4, 2}); // the whole screen: picture pixel = screen pixel
    // The block covers x 120 to 160 and y 10 to 30. The grey samples lie three pixels outside its
    // left, right and lower edges, so a crop drawn slightly out of place or stretched would reach
    // them.
    EXPECT_TRUE(Near(Draw(140, 20), RED)) << "the block in place";
    EXPECT_TRUE(Near(Draw(117, 20), GREY));
    EXPECT_TRUE(Near(Draw(163, 20), GREY));
    EXPECT_TRUE(Near(Draw(140, 33), GREY));
    const auto* texture = graphics->Textures().Get("camada.svg", 200, 100);
    ASSERT_NE(texture, nullptr);
    // The texture still reports the size of the full picture; only `crop` tells how much of it is
    // stored. Placing and flipping need both.
    EXPECT_EQ(texture->width, 200);
    EXPECT_EQ(texture->height, 100);
    EXPECT_LT(texture->crop.w, 50) << "the block and a thin clear border only";
    EXPECT_LT(texture->crop.h, 30);
    // The background's 20,000 pixels plus the cropped area, not a second full screen.
    EXPECT_NEAR(graphics->LastFrame().CoveredPixels(), 200 * 100 + texture->crop.w * texture->crop.h, 1);

    // x 120..160 becomes 200 - 160 = 40 to 200 - 120 = 80. Mirroring the crop about its own centre
    // would leave the block where it was, which the second check rules out.
    layer.flipX = true; // mirrored about the picture's centre: the block's top-left now at (40, 10)
    EXPECT_TRUE(Near(Draw(60, 20), RED));
    EXPECT_TRUE(Near(Draw(140, 20), GREY));
    layer.flipX = false;
    layer.flipY = true; // rows mirrored: the block now spans y 70..90
    EXPECT_TRUE(Near(Draw(140, 80), RED));
    EXPECT_TRUE(Near(Draw(140, 20), GREY));
}

TEST_F(FrameTest, OnlyWhatCoversAPixelIsDrawnWorldAndInterfaceAlike)
{
    auto& camera = MakeCamera(1);
    // Exactly beside the view on the right (its left edge on the view's edge): it touches, shows nothing.
    auto& beside = Sprite("vermelho.svg", {2.5f, 0}, {1, 1});
    EXPECT_FALSE(camera.IsVisible(beside.Bounds()));
    EXPECT_EQ(Drawn(), 1u) << "the background fill only";
    // The view ends at x = 2 and the left edge is now at 1.99, or (1.99 + 2) * 50 = 199.5 pixels.
    // That is just enough to cover the centre of the last column, 199.
    beside.GetTransform().SetPosition({2.49f, 0});
    EXPECT_EQ(Drawn(), 2u);
    EXPECT_TRUE(Near(Draw(199, 50), RED));

    // Out of view again, so the counts below concern the panel alone.
    beside.GetTransform().SetPosition({3, 0});
    auto& canvas = game.TestScene().CreateObject("Canvas").AddComponent<engine::Canvas>();
    // Equal to the screen size, so one canvas unit is one pixel.
    canvas.referenceResolution = {200, 100};
    auto& panel = canvas.GetGameObject().CreateChild("Painel");
    panel.AddComponent<engine::RectTransform>().Place({0, 0}, {200, 0}, {50, 50}); // right of the screen
    panel.AddComponent<engine::Image>().sprite = "quadrado.svg";
    EXPECT_EQ(Drawn(), 1u) << "a panel slid off the screen is not drawn";
    EXPECT_NEAR(graphics->LastFrame().CoveredPixels(), 200 * 100, 1);
    panel.GetComponent<engine::RectTransform>()->Place({0, 0}, {160, 0}, {50, 50});
    EXPECT_EQ(Drawn(), 2u);
    // The panel runs from x = 160 to 210 and the screen ends at 200, leaving 40 of its 50 columns.
    EXPECT_NEAR(graphics->LastFrame().CoveredPixels(), 200 * 100 + 40 * 50, 1) << "its visible part";
}

TEST_F(FrameTest, AFrameEqualToTheOneOnShowIsNotDrawnAgain)
{
    MakeCamera(1);
    auto& sprite = Sprite("quadrado.svg", {0, 0}, {1, 1});
    graphics->SetRedrawOnlyChanges(true);
    game.GetEngine().Draw();
    graphics->Present();
    const auto drawn = graphics->FramesDrawn();
    for (int i = 0; i < 3; ++i)
    {
        // The game moves on a step each time, so what is compared is the picture and not the
        // passing of time.
        game.Step();
        game.GetEngine().Draw();
        graphics->Present();
    }
    EXPECT_EQ(graphics->FramesDrawn(), drawn);
    EXPECT_EQ(graphics->FramesSkipped(), 3u);

    struct Change
    {
        const char* what;
        std::function<void()> make;
    };
    // The changes add up: each starts from the state the one before left behind.
    const Change changes[] = {
        {"moved",
         [&] {
             sprite.GetTransform().SetPosition({0.5f, 0});
         }},
        {"tinted", [&] { sprite.color = GREEN; }},
        {"a new raster size",
         [&] {
             sprite.size = {1.5f, 1.5f};
         }},
        {"asked for", [&] { graphics->Invalidate(); }},
    };
    for (const Change& c : changes)
    {
        c.make();
        const auto before = graphics->FramesDrawn();
        game.GetEngine().Draw();
        graphics->Present();
        EXPECT_EQ(graphics->FramesDrawn(), before + 1) << c.what;
        // The second draw must add nothing, which shows that a change, or a call to `Invalidate`,
        // forces one frame and not all later ones.
        game.GetEngine().Draw();
        EXPECT_EQ(graphics->FramesDrawn(), before + 1) << c.what << ", then unchanged";
    }
    // The sprite's centre is at x = 0.5, which is pixel 100 + 25 = 125, and the white square takes
    // the tint unchanged.
    EXPECT_TRUE(Near(graphics->PixelAt(125, 50), GREEN)) << "the last drawn frame is still there";
}

namespace
{
/// Draws until `done` holds, at most a few seconds (pictures are made on worker threads).
bool DrawUntil(engine::testing::HeadlessGame& game, const std::function<bool()>& done)
{
    // Sleeps at least two seconds in total before giving up; `done` is asked once more at the end,
    // so a result from the last draw still counts.
    for (int i = 0; i < 400 && !done(); ++i)
    {
        game.GetEngine().Draw();
        SDL_Delay(5);
    }
    return done();
}
} // namespace

TEST_F(FrameTest, ANewSizeIsMadeInTheBackgroundWhileTheOldOneIsDrawn)
{
    MakeCamera(1);
    auto& sprite = Sprite("vermelho.svg", {0, 0}, {1, 1});
    graphics->Textures().SetBackgroundRasters(true);
    EXPECT_TRUE(Near(Draw(100, 50), RED)) << "a picture never made is waited for: the first frame is whole";
    const std::size_t made = graphics->Textures().Rasterisations();
    // Kept only to compare addresses later; the texture behind it may be gone by then.
    const SDL_Texture* first = graphics->LastFrame().Commands().back().texture;
    sprite.size = {1.8f, 1.8f}; // 90 px: a step up
    EXPECT_TRUE(Near(Draw(100, 50), RED)) << "drawn at the new size from the old texture meanwhile";
    // The new square covers x 55 to 145, the old one 75 to 125. Red at 140 therefore proves that
    // the old texture is stretched to the new size at once.
    EXPECT_TRUE(Near(Draw(140, 50), RED));
    EXPECT_TRUE(DrawUntil(game, [&] { return graphics->Textures().Rasterisations() > made; }));
    // The counter tells that the picture was made; one more draw lets the frame take it up.
    game.GetEngine().Draw();
    EXPECT_NE(graphics->LastFrame().Commands().back().texture, first) << "the new size replaced it";
}

TEST_F(FrameTest, WhatIsJustOutOfViewIsMadeAheadAFewAFrame)
{
    MakeCamera(1); // 4 units across
    // Spans x 3.5 to 4.5 with the view ending at 2, near enough to be prepared but not drawn.
    auto& beside = Sprite("vermelho.svg", {4, 0}, {1, 1});
    Sprite("quadrado.svg", {40, 0}, {1, 1}); // far away: never asked for
    EXPECT_EQ(Drawn(), 1u);
    EXPECT_EQ(graphics->Textures().Rasterisations(), 0u) << "not in the first frames";
    EXPECT_TRUE(DrawUntil(game, [&] { return graphics->Textures().Rasterisations() == 1; }));
    // These frames also give the far picture time to be made by mistake, which would raise the
    // final count to 2.
    for (int i = 0; i < 5; ++i)
        game.GetEngine().Draw(); // adopted
    beside.GetTransform().SetPosition({0, 0});
    EXPECT_TRUE(Near(Draw(100, 50), RED));
    EXPECT_EQ(graphics->Textures().Rasterisations(), 1u) << "made ahead: nothing left to make when it shows";
}

TEST_F(FrameTest, TheBlurredWorldIsNotDrawnAgainWhileOnlyWhatIsOverItMoves)
{
    auto& camera = MakeCamera(1);
    auto& world = Sprite("vermelho.svg", {-1, 0}, {2, 2}); // left half red
    auto& blur = camera.GetGameObject().AddComponent<engine::BlurEffect>();
    blur.iterations = 3;
    auto& canvas = game.TestScene().CreateObject("Canvas").AddComponent<engine::Canvas>();
    canvas.referenceResolution = {200, 100};
    auto& panel = canvas.GetGameObject().CreateChild("Painel");
    panel.AddComponent<engine::RectTransform>().Place({0, 0}, {150, 10}, {20, 20});
    panel.AddComponent<engine::Image>().sprite = "quadrado.svg";
    graphics->SetRedrawOnlyChanges(true);
    game.GetEngine().Draw();
    // Ninety pixels from the red edge at x = 100, so the blur leaves this spot nearly pure red.
    const engine::Color blurred = graphics->PixelAt(10, 50);
    EXPECT_TRUE(Near(blurred, RED, 0.15f));

    const auto reused = graphics->OffscreenReused();
    panel.GetComponent<engine::RectTransform>()->Place({0, 0}, {120, 10}, {20, 20}); // the panel moves
    game.GetEngine().Draw();
    // The panel's move changes the frame, so it is drawn again, but the blurred world beneath
    // comes from the kept picture.
    EXPECT_EQ(graphics->OffscreenReused(), reused + 1);
    EXPECT_TRUE(Near(graphics->PixelAt(10, 50), blurred, 0.01f)) << "the blurred world is still there";
    // Canvas y runs upwards: 10 to 30 from the bottom is 70 to 90 from the top, so (130, 80) is
    // the middle of the panel.
    EXPECT_TRUE(Near(graphics->PixelAt(130, 80), engine::Color::White())) << "the panel in its new place";

    world.GetTransform().SetPosition({1, 0}); // the world changes: drawn and blurred again
    game.GetEngine().Draw();
    // An unchanged counter here means that the kept picture was not used. The next check confirms
    // it, since the left half has lost its red.
    EXPECT_EQ(graphics->OffscreenReused(), reused + 1);
    EXPECT_FALSE(Near(graphics->PixelAt(10, 50), RED, 0.15f));
}

TEST_F(FrameTest, RastersKeptOnDiskAreReadBackTheSameAndABrokenOneIsMadeAgain)
{
    WriteLayer("camada.svg");
    const std::string cache = folder + "/cache";
    // Runs the job directly on this thread, so the result and the file in the cache folder are
    // there on return. Each call makes a new job, leaving the disk as the only thing shared
    // between runs.
    auto run = [&]
    {
        auto job = std::make_unique<engine::Rasteriser::Job>();
        job->path = folder + "/camada.svg";
        job->svg = true;
        job->width = 100;
        job->height = 50;
        job->crop = true;
        job->cacheFolder = cache;
        engine::Rasteriser::Run(*job);
        return job;
    };
    const auto first = run();
    const engine::Rasteriser::Job& made = *first;
    ASSERT_TRUE(made.surface);
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);

    // Compares sizes, the part's place in the full picture and then the pixels. Rows are compared
    // one by one, `w * 4` bytes each, because `pitch` may include padding with undefined content.
    auto same = [&](const engine::Rasteriser::Job& job)
    {
        if (!job.surface || job.surface->w != made.surface->w || job.surface->h != made.surface->h ||
            !SDL_RectEquals(&job.part, &made.part) || job.fullWidth != 100 || job.fullHeight != 50)
            return false;
        for (int y = 0; y < job.surface->h; ++y)
            if (std::memcmp(static_cast<const char*>(job.surface->pixels) + y * job.surface->pitch,
                            static_cast<const char*>(made.surface->pixels) + y * made.surface->pitch,
                            static_cast<std::size_t>(job.surface->w) * 4) != 0)
                return false;
        return true;
    };
    EXPECT_TRUE(same(*run())) << "read back";
    std::filesystem::resize_file(kept[0], 40); // cut short
    EXPECT_TRUE(same(*run())) << "made again";
    {
        // A kept part said to lie outside the picture.
        std::fstream damaged(kept[0], std::ios::in | std::ios::out | std::ios::binary);
        // Far beyond the 100×50 picture. A reader that took it on trust would place the part
        // outside, so the header has to be checked against the size asked for.
        const std::int32_t outside = 1000;
        damaged.seekp(24);
        damaged.write(reinterpret_cast<const char*>(&outside), sizeof outside);
    }
    EXPECT_TRUE(same(*run())) << "a header that does not fit is made again";
    // Path and requested size are the same as before, so a key built from those alone would bring
    // back the old red block.
    WriteSvg("camada.svg", 200, 100, "#00ff00"); // another picture under the same name: another key
    EXPECT_FALSE(same(*run()));
}
