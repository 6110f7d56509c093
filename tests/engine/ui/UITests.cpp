/*
 * Checks canvas layout, image and text drawing, colour markup, pointer hits and toggles. Layout
 * and markup are checked by calculation, while drawing tests render a frame and compare pixels or
 * count colours. Elements are placed in canvas coordinates with y up, but screen rectangles,
 * probes and pointer positions have y down. The helpers build a canvas that matches the picture
 * one to one, so distances need no scaling, and collect UI hits with the topmost first.
 */
#include "tests/engine/render/DrawingFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/input/PointerTargets.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <memory>
#include <tuple>

using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using namespace render_test;

namespace
{
/// A canvas whose reference resolution is the 200×100 picture itself, so reference pixels are output
/// pixels (with y up).
Canvas& MakeCanvas(engine::testing::HeadlessGame& game, int sortOrder = 0)
{
    auto& canvas = game.TestScene().CreateObject("Canvas").AddComponent<Canvas>();
    canvas.referenceResolution = {200, 100};
    canvas.sortOrder = sortOrder;
    return canvas;
}

GameObject& Element(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size)
{
    GameObject& o = parent.CreateChild(name);
    // Anchor {0, 0} is the canvas's lower-left corner, so the centre is turned into the element's
    // own lower-left corner: centre {100, 50} with size {80, 80} gives {60, 10}.
    o.AddComponent<RectTransform>().Place({0, 0}, centre - size / 2, size);
    return o;
}

std::vector<engine::PointerHit> HitsAt(Vector2 pixel)
{
    std::vector<engine::PointerHit> hits;
    for (auto* provider : engine::InputSystem::Current()->targets.All())
        provider->CollectHits(pixel, {}, hits);
    // Providers may also report hits outside the UI; these are dropped before sorting, so index 0
    // is the topmost UI element.
    hits.erase(std::remove_if(hits.begin(), hits.end(), [](const auto& h) { return !h.ui; }), hits.end());
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.order > b.order; });
    return hits;
}
} // namespace

TEST(CanvasLayout, ScalesTheReferenceToTheScreenAndAnchorsElements)
{
    engine::testing::HeadlessGame game;
    // The fallback size is shared by the whole process, so the test sets it back at its end.
    engine::Screen::SetFallbackSize(1280, 720);
    auto& canvas = game.Spawn<Canvas>();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1);
    auto& corner = canvas.GetGameObject().CreateChild("Placar").AddComponent<RectTransform>();
    corner.Place({0, 1}, {10, -10}, {260, 84}); // top-left corner, 10 px in
    // The offset {10, -10} points right and down in canvas coordinates; on the screen, with y
    // down, it becomes x 10, y 10.
    Rect r = corner.ScreenRect();
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.y, 10);
    EXPECT_FLOAT_EQ(r.width, 260);
    EXPECT_FLOAT_EQ(r.height, 84);

    auto& panel = canvas.GetGameObject().CreateChild("Painel").AddComponent<RectTransform>();
    // The margins leave the panel's right edge at 1280 - 100 = 1180 and its bottom edge at 720 -
    // 50 = 670 on the screen.
    panel.Stretch(100, 50, 100, 50);
    auto& child = panel.GetGameObject().CreateChild("Filho").AddComponent<RectTransform>();
    child.Place({1, 0}, {0, 0}, {40, 20});          // lower-right corner of the panel
    panel.GetTransform().SetLocalPosition({0, 30}); // a tween slides the panel 30 px up
    Rect c = child.ScreenRect();
    // The child's right edge lies on the panel's, so its left edge is 1180 - 40 = 1140. Its top is
    // 670 - 20 = 650, less the 30 px slide, giving 620: moving the parent up moves the child with
    // it.
    EXPECT_FLOAT_EQ(c.x, 1280 - 100 - 40);
    EXPECT_FLOAT_EQ(c.y, 720 - 50 - 20 - 30);

    engine::Screen::SetFallbackSize(640, 480); // 4:3 at half size: the width limits the scale
    // The width ratio is 640 / 1280 = 0.5 and the height ratio 480 / 720 = 0.67; the smaller one
    // is used, so the reference area still fits.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    // The spare height becomes extra canvas: 480 output pixels at scale 0.5 are 960 reference
    // pixels, not 720.
    EXPECT_FLOAT_EQ(canvas.Size().y, 960);
    r = corner.ScreenRect();
    EXPECT_FLOAT_EQ(r.x, 5);
    EXPECT_FLOAT_EQ(r.width, 130);
    // At half scale the element covers x 5 to 135 and y 5 to 47, so y 30 is inside and y 60 is
    // below it.
    EXPECT_TRUE(corner.ContainsScreenPoint({100, 30}));
    EXPECT_FALSE(corner.ContainsScreenPoint({100, 60}));

    child.SetScreenPosition({300, 200}); // dragged: its pivot (lower-right corner) follows the pointer
    Vector2 at = child.ScreenPosition();
    EXPECT_NEAR(at.x, 300, 1e-3f);
    EXPECT_NEAR(at.y, 200, 1e-3f);
    EXPECT_NEAR(child.ScreenRect().x, 300 - 20, 1e-3f) << "40 reference pixels are 20 output pixels here";
    engine::Screen::SetFallbackSize(1280, 720);
}

TEST_F(DrawingTest, FilledImageShowsOnlyItsFillAmount)
{
    auto& canvas = MakeCanvas(game);
    graphics->SetClearColor(GREY);
    GameObject& o = Element(canvas.GetGameObject(), "Barra", {100, 50}, {80, 80}); // x 60–140, y 10–90
    auto& image = o.AddComponent<Image>("quadrado.svg");
    image.color = GREEN;
    image.type = Image::Type::FILLED;
    struct Probe
    {
        int x, y;
        bool filled;
    };
    // How the cases work out: vertical from origin 0 fills upward, so 0.5 covers y 50 to 90, with
    // 55 inside and 45 outside. Origin 1 fills downward, and 0.25 covers y 10 to 30. Horizontal
    // origin 1 starts at the right. Radial origin 0 starts at the bottom and turns clockwise, so
    // 0.25 is the lower-left quarter; origin 2 starts at the top, and 0.75 leaves the upper-left
    // quarter empty.
    struct Case
    {
        Image::FillMethod method;
        int origin;
        float amount;
        std::vector<Probe> probes;
    };
    using M = Image::FillMethod;
    // Probes are output pixels (y down); the image covers x 60–140, y 10–90.
    for (const Case& c :
         {Case{M::VERTICAL, 0, 0.5f, {{100, 80, true}, {100, 55, true}, {100, 45, false}, {100, 20, false}}},
          Case{M::VERTICAL, 1, 0.25f, {{100, 15, true}, {100, 35, false}}},
          Case{M::HORIZONTAL, 1, 0.5f, {{120, 50, true}, {80, 50, false}}},
          Case{M::RADIAL360, 0, 0.25f, {{70, 80, true}, {130, 80, false}, {70, 20, false}}},
          Case{M::RADIAL360, 2, 0.75f, {{70, 80, true}, {130, 80, true}, {130, 20, true}, {70, 20, false}}},
          Case{M::VERTICAL, 0, 0, {{100, 85, false}}}})
    {
        // One image serves all the cases, so each has to set all three fields; a leftover from the
        // case before would change the shape.
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        for (Probe p : c.probes)
        {
            Color seen = Draw(p.x, p.y);
            EXPECT_TRUE(Near(seen, p.filled ? GREEN : GREY))
                << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount << " at ("
                << p.x << ", " << p.y << "): " << Describe(seen);
        }
    }
}

// A RadialFill material shows a pie from twelve o'clock, clockwise, sized by its "_Angle" (-pi empty, 0 half,
// pi full), tinted by the material's colour instead of the image's.
TEST_F(DrawingTest, ARadialFillMaterialDrawsThePieItsAngleAsks)
{
    auto& canvas = MakeCanvas(game);
    graphics->SetClearColor(GREY);
    GameObject& o = Element(canvas.GetGameObject(), "Mostrador", {100, 50}, {80, 80}); // x 60–140, y 10–90
    auto& image = o.AddComponent<Image>("quadrado.svg");
    // Red would show up in the probes if the image's own colour were used or mixed in.
    image.color = RED;
    image.material = std::make_shared<engine::Material>(engine::shaders::RadialFill);
    image.material->color = GREEN;
    struct Case
    {
        float angle;
        bool topRight, bottomRight, bottomLeft, topLeft;
    };
    // The filled share is (angle + pi) / (2 pi): -1.5708 gives a quarter, the upper right, and 0
    // gives the right half. The first angle is a hair short of pi, and the missing sliver at
    // twelve o'clock lies away from the probes.
    for (auto [angle, topRight, bottomRight, bottomLeft, topLeft] :
         {Case{3.14f, true, true, true, true}, Case{0, true, true, false, false},
          Case{-1.5708f, true, false, false, false}, Case{-3.1416f, false, false, false, false}})
    {
        image.material->SetFloat(engine::shaders::RadialFillAngle, angle);
        // One probe per quadrant, 30 px from the centre both ways, well clear of the straight
        // edges of the pie.
        for (auto [x, y, filled] : {std::tuple{130, 20, topRight}, std::tuple{130, 80, bottomRight},
                                    std::tuple{70, 80, bottomLeft}, std::tuple{70, 20, topLeft}})
        {
            Color seen = Draw(x, y);
            EXPECT_TRUE(Near(seen, filled ? GREEN : GREY))
                << angle << " at (" << x << ", " << y << "): " << Describe(seen);
        }
    }
}

TEST_F(DrawingTest, CanvasGroupAlphaMultipliesAndCanvasesDrawBySortOrder)
{
    graphics->SetClearColor({0, 0, 0, 1});
    // The upper canvas is created first, so drawing in order of creation would hide it under the
    // blue; the sort order has to decide.
    auto& top = MakeCanvas(game, 5);
    auto& bottom = MakeCanvas(game, 0);
    Element(bottom.GetGameObject(), "Fundo", {100, 50}, {200, 100}).AddComponent<Image>().color = BLUE;
    GameObject& group = top.GetGameObject().CreateChild("Grupo");
    group.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& plain = Element(group, "Quadro", {100, 50}, {40, 40}).AddComponent<Image>();
    plain.color = RED;
    // Half of the red plus half of the blue behind it gives {0.5, 0, 0.5}.
    EXPECT_TRUE(Near(Draw(100, 50), Color{0.5f, 0, 0.5f, 1})) << "half-transparent red over the lower canvas";
    // The image's own alpha multiplies with the group's: 0.5 * 0 leaves the blue untouched.
    plain.rendererAlpha = 0;
    EXPECT_TRUE(Near(Draw(100, 50), BLUE));
}

TEST_F(DrawingTest, TextWithColourMarkupRendersBothColours)
{
    auto& canvas = MakeCanvas(game);
    graphics->SetClearColor({1, 1, 1, 1});
    GameObject& o = Element(canvas.GetGameObject(), "Texto", {100, 50}, {200, 100});
    auto& text = o.AddComponent<engine::Text>("Olá <color=#FF0000>mundão</color>!", 28);
    game.GetEngine().Draw();
    engine::SurfacePtr shot = graphics->Capture();
    ASSERT_TRUE(shot);
    int dark = 0, red = 0;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x)
        {
            // The pitch is the row length in bytes and may include padding, so rows are stepped by
            // pitch / 4 pixels and not by the width.
            Uint32 p = static_cast<Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x];
            int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Each comparison adds 0 or 1. The strict thresholds leave out the blended pixels at
            // the edges of the letters.
            dark += r < 60 && g < 60 && b < 60;
            red += r > 200 && g < 60 && b < 60;
        }
    EXPECT_GT(dark, 30) << "the black part";
    EXPECT_GT(red, 30) << "the red span";

    Vector2 oneLine = text.PreferredSize();
    // Narrowing the rectangle to 110 px forces a line break; the preferred size follows the
    // current width without another draw.
    o.GetComponent<RectTransform>()->sizeDelta = {110, 100};
    Vector2 wrapped = text.PreferredSize();
    EXPECT_GT(wrapped.y, oneLine.y * 1.5f) << "a narrow rectangle breaks the line";
    EXPECT_LE(wrapped.x, 110);

    text.text = "🐶";
    game.GetEngine().Draw();
    shot = graphics->Capture();
    int coloured = 0;
    for (int i = 0; i < shot->w * shot->h; ++i)
    {
        Uint32 p = static_cast<Uint32*>(shot->pixels)[i];
        int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        // The gap between the strongest and weakest channel is 0 for black, white and grey, so an
        // emoji drawn in a single grey tone would count nothing.
        coloured += std::max({r, g, b}) - std::min({r, g, b}) > 60;
    }
    EXPECT_GT(coloured, 20) << "the emoji comes in colour from the emoji font";
}

TEST(RichTextMarkup, NestsColoursAndKeepsWhatIsNotATag)
{
    Color base{0, 0, 0, 1};
    auto spans = engine::RichText::Parse(
        "a<color=#F5C731>b<color=#00FF00>c</color>d</color>e<b>f</b></color>g<x>", base, false);
    // The seven spans are a, b, c, d, e, f and "g<x>". The second-to-last closing tag has no
    // partner and leaves no span, and the unknown tag stays joined to the text before it.
    ASSERT_EQ(spans.size(), 7u);
    EXPECT_EQ(spans[0].text, "a");
    EXPECT_EQ(spans[1].text, "b");
    EXPECT_NEAR(spans[1].color.r, 0xF5 / 255.0f, 1e-4f);
    // Channels of 0 and 255 convert to exactly 0 and 1, so this colour can be compared without a
    // tolerance.
    EXPECT_EQ(spans[2].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(spans[3].text, "d");
    EXPECT_EQ(spans[3].color, spans[1].color) << "closing the inner tag returns to the outer colour";
    EXPECT_EQ(spans[4].text, "e");
    EXPECT_EQ(spans[5].text, "f");
    EXPECT_TRUE(spans[5].bold);
    EXPECT_EQ(spans[6].text, "g<x>") << "an unmatched closing tag is dropped, an unknown tag shown";
    EXPECT_FALSE(spans[6].bold);
    // "zz" is not a colour, so that tag counts as plain text and stays, while the valid tags
    // around it go.
    EXPECT_EQ(engine::RichText::Strip("<color=#F5C731>Faltam</color> <b>5</b><color=zz>"),
              "Faltam 5<color=zz>");
    // A tag that is never closed is still removed, and the three-digit colour form is recognised.
    EXPECT_EQ(engine::RichText::Strip("sem fecho <color=#FFF>aqui"), "sem fecho aqui");
}

TEST_F(DrawingTest, PointerHitsReportTheTopmostElement)
{
    auto& low = MakeCanvas(game, 0);
    auto& high = MakeCanvas(game, 1);
    GameObject& back = Element(low.GetGameObject(), "Atras", {100, 50}, {100, 60});
    back.AddComponent<Image>();
    GameObject& front = Element(low.GetGameObject(), "Frente", {100, 50}, {40, 40});
    front.AddComponent<Image>();
    // The last sibling in the same place would win if it took part in hit testing.
    GameObject& deco = Element(low.GetGameObject(), "Enfeite", {100, 50}, {40, 40});
    deco.AddComponent<Image>().raycastTarget = false;
    GameObject& other = Element(high.GetGameObject(), "Outro", {30, 50}, {20, 20});
    other.AddComponent<Image>();

    auto hits = HitsAt({100, 50});
    // Three images lie under this point, but just two report it.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, &front)
        << "the later sibling is on top; the decoration lets the pointer through";
    EXPECT_EQ(hits[1].object, &back);
    EXPECT_TRUE(hits[0].ui);
    EXPECT_EQ(HitsAt({30, 50}).at(0).object, &other) << "the canvas with the higher sort order";
    // A sort order of 1 lifts a hit to at least 100000, which puts the canvas ahead of an
    // element's place among its siblings.
    EXPECT_GE(HitsAt({30, 50}).at(0).order, 100000);
    EXPECT_TRUE(HitsAt({5, 5}).empty());

    // The group affects the object it sits on, so the pointer now passes through to the one
    // behind.
    front.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitsAt({100, 50}).at(0).object, &back);
    // An inactive object reports nothing, although its image still covers the point.
    back.SetActive(false);
    EXPECT_TRUE(HitsAt({100, 50}).empty());
}

TEST_F(DrawingTest, ToggleFlipsOnClickShowsItsPictureAndReports)
{
    auto& canvas = MakeCanvas(game);
    GameObject& box = Element(canvas.GetGameObject(), "Check", {100, 50}, {40, 40});
    auto& image = box.AddComponent<Image>();
    auto& toggle = box.AddComponent<engine::Toggle>();
    std::vector<bool> reported;
    toggle.onValueChanged = [&](bool on) { reported.push_back(on); };
    // The toggle puts its "off" picture on the image as soon as it is added, before any click.
    EXPECT_EQ(image.sprite, "art/ui/check_vazio.svg");
    EXPECT_TRUE(toggle.HandlesPointer());
    // The handler is called directly, so neither hit testing nor the input system plays a part
    // here.
    toggle.OnPointerClick({});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(image.sprite, "art/ui/check_marcado.svg");
    box.AddComponent<engine::CanvasGroup>().interactable = false;
    toggle.OnPointerClick({});
    EXPECT_TRUE(toggle.IsOn()) << "a non-interactable group ignores clicks";
    toggle.SetIsOnWithoutNotify(false);
    // One entry, from the first click: the refused click changed nothing, and the silent setter
    // changed the state without calling back.
    EXPECT_EQ(reported, std::vector<bool>{true});
}
