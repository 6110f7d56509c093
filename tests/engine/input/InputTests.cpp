/*
 * Checks how pointer presses are routed to objects and how key and pointer state is polled, by
 * feeding raw events into a headless game and stepping it. In the routing tests, Cena builds a
 * world object and a UI object whose handlers append to one shared log, which is compared as an
 * ordered list. Queued input takes effect when the game steps, so the checks on it come after a
 * Step. The UI object gets hits on its pixel rectangle only while a PainelUI for it is alive.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerTargets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Interfaces.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using engine::Vector2;
using engine::testing::HeadlessGame;

namespace
{
// One log for every target, so the order of events across different objects shows up too. It
// outlives a single test, which is why Cena empties it first.
std::vector<std::string>& Diario()
{
    static std::vector<std::string> diario;
    return diario;
}

class Alvo : public engine::Behaviour<Alvo>
{
public:
    std::string nome = "alvo";
    PointerEventData ultimo;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& d) override { Anota("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Anota("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Anota("click", d); }
    void OnBeginDrag(const PointerEventData& d) override { Anota("begin", d); }
    void OnDrag(const PointerEventData& d) override { Anota("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Anota("end", d); }

private:
    // Writes entries such as "ui.down". ultimo keeps just the latest event, so a test must read it
    // before another one arrives.
    void Anota(const std::string& o, const PointerEventData& d)
    {
        Diario().push_back(nome + "." + o);
        ultimo = d;
    }
};

class Ordem : public engine::Behaviour<Ordem>, public engine::SortingInfo
{
public:
    int ordem = 0;
    int SortingLayerValue() const override { return 0; }
    int SortingOrderValue() const override { return ordem; }
};

/// Stands in for a UI canvas: one object covering a pixel rectangle.
class PainelUI : public engine::PointerHitProvider
{
public:
    // Dereferences the current InputSystem unchecked, so the game has to exist first. Tests
    // declare the panel after Cena; destroyed in reverse order, it unregisters before the game
    // goes away.
    PainelUI(GameObject& object, engine::Rect pixels) : object(&object), pixels(pixels)
    {
        engine::InputSystem::Current()->targets.Add(this);
    }
    PainelUI(const PainelUI&) = delete;
    PainelUI& operator=(const PainelUI&) = delete;
    ~PainelUI() override
    {
        if (auto* input = engine::InputSystem::Current())
            input->targets.Remove(this);
    }
    void CollectHits(Vector2 screen, Vector2, std::vector<engine::PointerHit>& hits) override
    {
        if (pixels.Contains(screen))
            hits.push_back({object, true, 0});
    }

private:
    GameObject* object;
    engine::Rect pixels;
};

/// 100 pixels per world unit, y up; the world box covers pixels 0..400 on both axes.
struct Cena
{
    HeadlessGame game;
    GameObject* mundo = nullptr;
    GameObject* ui = nullptr;

    Cena()
    {
        Diario().clear();
        // Flips y and divides by 100: pixel (150, 150) becomes world (1.5, -1.5).
        Input::SetScreenToWorld([](Vector2 p) { return Vector2(p.x / 100, -p.y / 100); });
        mundo = &Alvo("Mundo", "mundo");
        mundo->GetTransform().SetPosition({2, -2});
        // Centred on (2, -2) with side 4, the box spans x 0..4 and y -4..0, which is pixels 0..400
        // through the conversion above.
        mundo->AddComponent<engine::BoxCollider2D>().size = {4, 4};
        ui = &Alvo("Botao", "ui");
    }
    // Inside Cena this name hides the class of the same name, hence ::Alvo in the body.
    GameObject& Alvo(const std::string& objeto, const std::string& nome)
    {
        GameObject& o = game.TestScene().CreateObject(objeto);
        o.AddComponent<::Alvo>().nome = nome;
        return o;
    }
    // Queues press and release before a single Step, so both are handled in one frame. No move is
    // sent between them; the distance comes from the two points alone.
    void Toque(Vector2 de, Vector2 ate)
    {
        game.PointerDown(de.x, de.y);
        game.PointerUp(ate.x, ate.y);
        game.Step();
    }
};

using Log = std::vector<std::string>;
} // namespace

TEST(PointerRouting, UiAboveTheWorldAndAClickNeedsPressAndReleaseOnOneTarget)
{
    Cena c;
    PainelUI painel(*c.ui, {0, 0, 100, 100});
    c.Toque({50, 50}, {52, 50});
    EXPECT_EQ(Diario(), (Log{"ui.down", "ui.up", "ui.click"})) << "the button covers the world box";

    Diario().clear();
    c.Toque({150, 150}, {150, 150});
    EXPECT_EQ(Diario(), (Log{"mundo.down", "mundo.up", "mundo.click"}));
    EXPECT_EQ(c.mundo->GetComponent<::Alvo>()->ultimo.worldPosition, Vector2(1.5f, -1.5f));

    Diario().clear();
    c.Toque({104, 50}, {96, 50}); // 8 px: no drag, but released over the button
    EXPECT_EQ(Diario(), (Log{"mundo.down", "mundo.up"}))
        << "the release goes to the pressed target, no click";

    Diario().clear();
    c.Toque({500, 500}, {150, 150});
    EXPECT_EQ(Diario(), Log{}) << "a press on nothing gives nothing";
}

TEST(PointerRouting, HigherSortingOrderIsOnTopAndAHitGoesUpToTheParentThatHandles)
{
    Cena c;
    GameObject& frente = c.Alvo("Frente", "frente");
    // World (1, -1) is pixel (100, 100), which the world box covers as well, so the higher sorting
    // order has to decide.
    frente.GetTransform().SetPosition({1, -1});
    frente.AddComponent<Ordem>().ordem = 3;
    GameObject& filho = frente.CreateChild("Orelha");
    // World (3.5, -1) is pixel (350, 100). The child has a collider but no Alvo, so a hit on it
    // must climb to frente to be logged.
    filho.GetTransform().SetPosition({3.5f, -1});
    filho.AddComponent<engine::BoxCollider2D>();
    filho.AddComponent<Ordem>().ordem = 3;
    frente.AddComponent<engine::BoxCollider2D>();

    c.Toque({100, 100}, {100, 100});
    EXPECT_EQ(Diario(), (Log{"frente.down", "frente.up", "frente.click"}));
    Diario().clear();
    c.Toque({350, 100}, {350, 100});
    EXPECT_EQ(Diario(), (Log{"frente.down", "frente.up", "frente.click"})) << "the ear has no handler";
    Diario().clear();
    c.Toque({300, 300}, {300, 300});
    EXPECT_EQ(Diario(), (Log{"mundo.down", "mundo.up", "mundo.click"}));
}

TEST(PointerRouting, AMovePastTheThresholdDragsAndTheTargetKeepsThePointer)
{
    Cena c;
    PainelUI painel(*c.ui, {0, 0, 100, 100});
    c.game.PointerDown(200, 200);
    c.game.PointerMove(206, 200);
    c.game.Step();
    EXPECT_EQ(Diario(), (Log{"mundo.down"})) << "6 px is not yet a drag";
    EXPECT_TRUE(Input::IsPointerHeld());

    // 212 is 12 px from the press at 200 and starts the drag, giving begin and a first drag. The
    // second move adds another drag in the same frame, so moves are delivered one by one, not
    // merged.
    c.game.PointerMove(212, 200);
    c.game.PointerMove(50, 50); // over the button, and off the world box
    c.game.Step();
    EXPECT_EQ(Diario(), (Log{"mundo.down", "mundo.begin", "mundo.drag", "mundo.drag"}));
    const PointerEventData& d = c.mundo->GetComponent<::Alvo>()->ultimo;
    EXPECT_EQ(d.screenPosition, Vector2(50, 50));
    // Measured from the previous move, not from the press: 50 - 212 = -162 and 50 - 200 = -150.
    EXPECT_EQ(d.screenDelta, Vector2(-162, -150));
    EXPECT_EQ(d.pressScreenPosition, Vector2(200, 200));
    EXPECT_EQ(d.pressWorldPosition, Vector2(2, -2));
    EXPECT_EQ(d.worldPosition, Vector2(0.5f, -0.5f));
    EXPECT_TRUE(d.dragging);

    c.game.PointerUp(50, 50);
    c.game.Step();
    EXPECT_EQ(Diario(),
              (Log{"mundo.down", "mundo.begin", "mundo.drag", "mundo.drag", "mundo.up", "mundo.end"}))
        << "released over the button: it hears nothing, and a drag is never a click";

    Diario().clear();
    // A 40 px move now stays under the limit and counts as a click, where 12 px was a drag before.
    engine::Input::SetDragThreshold(50);
    c.Toque({200, 200}, {240, 200});
    EXPECT_EQ(Diario(), (Log{"mundo.down", "mundo.up", "mundo.click"})) << "the threshold is a setting";
}

TEST(PointerRouting, ATargetDestroyedDuringThePressIsDroppedQuietly)
{
    Cena c;
    c.game.PointerDown(200, 200);
    c.game.Step();
    // Destroy is deferred, so the target is gone only after the next Step. The later move and
    // release must then find no target, while the polled state still registers the release.
    engine::Destroy(c.mundo);
    c.game.Step(); // freed at the end of this frame
    c.game.PointerMove(300, 300);
    c.game.PointerUp(300, 300);
    c.game.Step();
    EXPECT_EQ(Diario(), (Log{"mundo.down"}));
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_TRUE(Input::PointerUpThisFrame());
}

TEST(InputPolling, PointerAndKeysDownAndUpThisFrame)
{
    Cena c;
    c.game.KeyDown("Space");
    c.game.PointerDown(120, 80);
    c.game.Step();
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("space")) << "names in any case";
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::GetKey("Escape"));
    EXPECT_TRUE(Input::PointerDownThisFrame());
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerScreenPosition(), Vector2(120, 80));
    EXPECT_EQ(Input::PointerWorldPosition(), Vector2(1.2f, -0.8f));

    // A second key down without a key up is no new press: GetKeyDown turns false while GetKey
    // stays true.
    c.game.KeyDown("Space"); // a repeat while held
    c.game.Step();
    EXPECT_FALSE(Input::GetKeyDown("Space"));
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::GetKey("Space"));
    EXPECT_FALSE(Input::PointerDownThisFrame());
    EXPECT_TRUE(Input::IsPointerHeld());

    c.game.KeyUp("Space");
    c.game.KeyDown("Escape");
    c.game.PointerUp(120, 80);
    c.game.Step();
    EXPECT_TRUE(Input::GetKeyUp("Space"));
    EXPECT_FALSE(Input::GetKey("Space"));
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::PointerUpThisFrame());
    EXPECT_FALSE(Input::IsPointerHeld());

    // The up flags last one frame. Escape was never released, so it still reads as held.
    c.game.Step();
    EXPECT_FALSE(Input::GetKeyUp("Space"));
    EXPECT_FALSE(Input::PointerUpThisFrame());
    EXPECT_TRUE(Input::GetKey("Escape"));
}

// Uses HeadlessGame directly, because Cena would install a conversion of its own.
TEST(InputPolling, WithoutASetConversionTheMainCameraTurnsPixelsIntoWorldPoints)
{
    HeadlessGame game;
    GameObject& olho = game.TestScene().CreateObject("Camera");
    olho.tag = "MainCamera";
    olho.GetTransform().SetPosition({3, 1});
    auto& camera = olho.AddComponent<engine::Camera>();
    game.PointerMove(10, 20);
    game.Step();
    EXPECT_EQ(Input::PointerWorldPosition(), camera.ScreenToWorldPoint({10, 20}));
    EXPECT_NE(Input::PointerWorldPosition(), Vector2(10, 20));

    Input::SetScreenToWorld([](Vector2 p) { return p * 2; });
    // No Step in between: the world point is worked out from the stored pixel when asked for, so
    // (10, 20) doubles to (20, 40) at once.
    EXPECT_EQ(Input::PointerWorldPosition(), Vector2(20, 40));
    Input::SetScreenToWorld({});
    EXPECT_EQ(Input::PointerWorldPosition(), camera.ScreenToWorldPoint({10, 20})) << "back to the camera";
}
