/*
 * Runs small 2D scenes in a headless game and checks where bodies end up and which contact
 * callbacks their objects receive. Mundo builds the scenes: Objeto creates objects that count
 * their callbacks in a Contatos, Caixa and Corpo add colliders and bodies, and De reads the
 * counters back. Movement and callbacks happen when the game steps, whereas point queries and the
 * link from a collider to its body are also checked right after a change, with no step between.
 */
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Interfaces.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

#include <string>

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::testing::HeadlessGame;

namespace
{
// Counts trigger events in entrou, ficou and saiu, and solid contacts in bateu and soltou. ultimo
// holds the partner's name from the latest enter or trigger exit; stays and collision exits leave
// it alone.
class Contatos : public engine::Behaviour<Contatos>
{
public:
    int entrou = 0, ficou = 0, saiu = 0, bateu = 0, soltou = 0;
    std::string ultimo;
    bool destroiOutroAoEntrar = false;

    void OnTriggerEnter2D(Collider2D& outro) override
    {
        ++entrou;
        ultimo = outro.GetGameObject().name;
        if (destroiOutroAoEntrar)
            engine::Destroy(&outro.GetGameObject());
    }
    void OnTriggerStay2D(Collider2D&) override { ++ficou; }
    void OnTriggerExit2D(Collider2D& outro) override
    {
        ++saiu;
        // Reads the partner's object, so an exit has to arrive while a destroyed partner can still
        // be read.
        ultimo = outro.GetGameObject().name;
    }
    void OnCollisionEnter2D(Collider2D& outro) override
    {
        ++bateu;
        ultimo = outro.GetGameObject().name;
    }
    void OnCollisionExit2D(Collider2D&) override { ++soltou; }
};

class Ordem : public engine::Behaviour<Ordem>, public engine::SortingInfo
{
public:
    int camada = 0, ordem = 0;
    int SortingLayerValue() const override { return camada; }
    int SortingOrderValue() const override { return ordem; }
};

struct Mundo
{
    HeadlessGame game;
    Mundo() = default;

    GameObject& Objeto(const std::string& nome, Vector2 posicao)
    {
        GameObject& o = game.TestScene().CreateObject(nome);
        o.GetTransform().SetPosition(posicao);
        o.AddComponent<Contatos>();
        return o;
    }
    BoxCollider2D& Caixa(GameObject& o, Vector2 tamanho, bool gatilho = false)
    {
        auto& box = o.AddComponent<BoxCollider2D>();
        box.size = tamanho;
        box.isTrigger = gatilho;
        return box;
    }
    Rigidbody2D& Corpo(GameObject& o, engine::RigidbodyType2D tipo)
    {
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.bodyType = tipo;
        return rb;
    }
};

// Dereferences without a check: the object must come from Mundo::Objeto, which adds the Contatos.
Contatos& De(GameObject& o)
{
    return *o.GetComponent<Contatos>();
}
} // namespace

TEST(Physics, ADynamicBodyFallsLandsOnAStaticFloorAndBothAreTold)
{
    Mundo m;
    GameObject& chao = m.Objeto("Chao", {0, -3});
    // Centred at -3 with height 1, so its top is at -2.5; the ball's half height of 0.5 then puts
    // its centre at -2 when it rests. A collider without a body acts as static.
    m.Caixa(chao, {10, 1});
    GameObject& bola = m.Objeto("Bola", {0, 0});
    m.Caixa(bola, {1, 1});
    auto& rb = m.Corpo(bola, engine::RigidbodyType2D::DYNAMIC);

    // Falling the 2 units to the floor takes about sqrt(2 * 2 / 9.81) = 0.64 s, so after 0.5 s
    // nothing has been hit yet. By then the ball has dropped about 1.23 units and moves at about
    // 4.9 units per second.
    m.game.AdvanceSeconds(0.5);
    EXPECT_NEAR(bola.GetTransform().Position().y, -0.5f * 9.81f * 0.25f, 0.1f) << "free fall for 0.5 s";
    EXPECT_NEAR(rb.Velocity().y, -9.81f * 0.5f, 0.05f);
    EXPECT_EQ(De(chao).bateu, 0);

    m.game.AdvanceSeconds(2);
    EXPECT_NEAR(bola.GetTransform().Position().y, -2.0f, 0.05f) << "resting on the floor's top at -2.5";
    EXPECT_EQ(De(chao).bateu, 1);
    EXPECT_EQ(De(bola).bateu, 1);
    EXPECT_EQ(De(chao).ultimo, "Bola");
    EXPECT_EQ(De(bola).ultimo, "Chao");
    EXPECT_EQ(De(chao).soltou, 0);

    bola.GetComponent<BoxCollider2D>()->size = {1.2f, 1}; // rebuilt under the same contact
    m.game.Step(10);
    EXPECT_EQ(De(chao).bateu, 1) << "a rebuilt shape that still touches neither leaves nor enters";
    EXPECT_EQ(De(chao).soltou, 0);

    // The time scale is static state, not part of Mundo, so it is put back to 1 at the end.
    engine::Time::SetTimeScale(0);
    float y = bola.GetTransform().Position().y;
    m.game.Step(10);
    EXPECT_EQ(bola.GetTransform().Position().y, y) << "no step while game time stands still";
    engine::Time::SetTimeScale(1);
}

TEST(Physics, FreezingYStopsTheVerticalPartOfAnImpulseWhereGravityScaleZeroDoesNot)
{
    Mundo m;
    struct Caso
    {
        bool congelaY;
        float gravidade;
        float yEsperado;
    };
    // At the default mass, the impulse of 5 carries a free y to 5 * 0.5 = 2.5 with gravity off.
    // Freezing y holds it at 0 with gravity off and on. In x the impulse of 2 gives 2 * 0.5 = 1 in
    // all three cases.
    for (auto [congelaY, gravidade, yEsperado] : {Caso{false, 0, 2.5f}, Caso{true, 0, 0}, Caso{true, 1, 0}})
    {
        GameObject& o = m.Objeto("Pulo", {0, 0});
        m.Caixa(o, {1, 1});
        auto& rb = m.Corpo(o, engine::RigidbodyType2D::DYNAMIC);
        rb.gravityScale = gravidade;
        rb.constraints.freezePositionY = congelaY;
        m.game.Step();
        rb.AddForce({2, 5}, engine::ForceMode2D::IMPULSE);
        m.game.AdvanceSeconds(0.5);
        Vector2 p = o.GetTransform().Position();
        EXPECT_NEAR(p.x, 1.0f, 0.05f)
            << "x keeps its impulse; freeze " << congelaY << " gravity " << gravidade;
        EXPECT_NEAR(p.y, yEsperado, 0.05f) << "freeze " << congelaY << " gravity " << gravidade;
        if (congelaY)
        {
            EXPECT_EQ(rb.Velocity().y, 0.0f);
        }

        // Lifting the freeze lets the next impulse through.
        rb.constraints = {};
        rb.AddForce({0, 5}, engine::ForceMode2D::IMPULSE);
        // Six frames are about 0.1 s, so an impulse of 5 lifts the box by roughly 0.5 or more,
        // less a little where gravity acts; 0.3 leaves room for that.
        m.game.Step(6);
        EXPECT_GT(o.GetTransform().Position().y, p.y + 0.3f);
        // Removed and stepped away, so the next case starts without this box.
        engine::Destroy(&o);
        m.game.Step();
    }
}

TEST(Physics, AnInstantiatedCopyGetsABodyOfItsOwn)
{
    Mundo m;
    GameObject& modelo = m.Objeto("Modelo", {0, 0});
    m.Caixa(modelo, {1, 1});
    // Gravity is off for the model and on for the copy: if both drove one body, the model would
    // fall too or the copy would stay put.
    m.Corpo(modelo, engine::RigidbodyType2D::DYNAMIC).gravityScale = 0;
    m.game.Step();
    GameObject& copia = engine::Instantiate(modelo, Vector2(5, 0));
    copia.GetComponent<Rigidbody2D>()->gravityScale = 1;
    m.game.AdvanceSeconds(0.5);
    EXPECT_EQ(modelo.GetTransform().Position(), Vector2(0, 0));
    EXPECT_LT(copia.GetTransform().Position().y, -1.0f);
    EXPECT_EQ(copia.GetTransform().Position().x, 5.0f);
    engine::Destroy(&modelo);
    m.game.Step(2); // a shared Box2D body would be freed twice here
    EXPECT_LT(copia.GetTransform().Position().y, -1.2f);
}

TEST(Physics, AKinematicTriggerMovedByCodeEntersStaysAndLeavesAStaticCollider)
{
    Mundo m;
    GameObject& area = m.Objeto("Area", {5, 0});
    // Spans x 4..6 and y -1..1. The item's box of side 1 is clear of it at the origin and inside
    // it at (5.5, 0.5).
    m.Caixa(area, {2, 2});
    GameObject& item = m.Objeto("Item", {0, 0});
    m.Caixa(item, {1, 1}, true);
    auto& rb = m.Corpo(item, engine::RigidbodyType2D::KINEMATIC);
    // Zero mass must not keep a kinematic body from being moved or from reporting contacts.
    rb.mass = 0;
    m.game.Step(2);
    EXPECT_EQ(De(item).entrou, 0);

    item.GetTransform().SetPosition({5.5f, 0.5f});
    m.game.Step();
    EXPECT_EQ(rb.Position(), Vector2(5.5f, 0.5f)) << "the body follows its transform";
    EXPECT_EQ(De(item).entrou, 1);
    EXPECT_EQ(De(area).entrou, 1);
    EXPECT_EQ(De(item).ultimo, "Area");
    EXPECT_EQ(De(area).ultimo, "Item");

    // The frame of the enter gave no stay, so three more frames give exactly three.
    m.game.Step(3);
    EXPECT_EQ(De(item).entrou, 1);
    EXPECT_EQ(De(item).ficou, 3);
    EXPECT_EQ(De(area).ficou, 3);
    EXPECT_EQ(De(item).bateu, 0) << "a trigger never collides";

    // One jump away yields one exit on both sides; the frames after it add neither exits nor
    // stays.
    item.GetTransform().SetPosition({-5, 0});
    m.game.Step();
    EXPECT_EQ(De(item).saiu, 1);
    EXPECT_EQ(De(area).saiu, 1);
    m.game.Step(3);
    EXPECT_EQ(De(item).saiu, 1);
    EXPECT_EQ(De(item).ficou, 3);
}

TEST(Physics, AKinematicBodyMovesByItsVelocityAndJumpsWhereCodePutsItsTransform)
{
    Mundo m;
    GameObject& pai = m.game.TestScene().CreateObject("Moldura");
    GameObject& o = pai.CreateChild("Carro");
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetKinematic(true);
    rb.SetVelocity({3, 0});
    m.game.AdvanceSeconds(1);
    EXPECT_NEAR(o.GetTransform().Position().x, 3.0f, 1e-3f);
    EXPECT_EQ(o.GetTransform().Position().y, 0.0f) << "no gravity on a kinematic body";

    // The child's own transform is not touched. Its world position changes through the parent, and
    // the body has to pick that up.
    pai.GetTransform().SetPosition({0, 10}); // moving a parent moves the body with it
    m.game.Step();
    EXPECT_NEAR(rb.Position().y, 10.0f, 1e-4f);
    // One more frame at speed 3 gives 3 + 3/60 = 3.05. The parent moved only in y, so the local x
    // below has the same value.
    EXPECT_NEAR(rb.Position().x, 3.05f, 1e-3f) << "and it keeps its velocity";
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 3.05f, 1e-3f);
}

TEST(Physics, ABodyLeavingMidContactGivesItsPartnerAnExit)
{
    // Destroying the object, only its collider, or only its body: the partner hears the contact end.
    enum class Remove
    {
        OBJECT,
        COLLIDER,
        BODY
    };
    for (Remove what : {Remove::OBJECT, Remove::COLLIDER, Remove::BODY})
    {
        Mundo m;
        GameObject& chao = m.Objeto("Chao", {0, -1});
        // The top is at -0.5, just where the box's underside starts, so the two touch from the
        // beginning.
        m.Caixa(chao, {10, 1});
        GameObject& sensor = m.Objeto("Sensor", {0, 0});
        // The sensor overlaps the floor as well, yet entrou is expected to be 1: two colliders
        // without bodies report no contact with each other.
        m.Caixa(sensor, {4, 4}, true);
        GameObject& caixa = m.Objeto("Caixa", {0, 0});
        m.Caixa(caixa, {1, 1});
        m.Corpo(caixa, engine::RigidbodyType2D::DYNAMIC);
        m.game.AdvanceSeconds(1);
        // Stops the test if the contacts never began, since the exits checked below would then
        // mean nothing.
        ASSERT_EQ(De(chao).bateu, 1);
        ASSERT_EQ(De(sensor).entrou, 1);

        // In the BODY case the collider stays where it was, but without a body it no longer makes
        // contact with the bodiless floor and sensor, so they must hear an exit as well.
        if (what == Remove::OBJECT)
            engine::Destroy(&caixa);
        else if (what == Remove::COLLIDER)
            engine::Destroy(caixa.GetComponent<BoxCollider2D>());
        else
            engine::Destroy(caixa.GetComponent<Rigidbody2D>());
        m.game.Step(5);
        EXPECT_EQ(De(chao).soltou, 1) << static_cast<int>(what);
        EXPECT_EQ(De(sensor).saiu, 1) << static_cast<int>(what);
        EXPECT_EQ(De(sensor).ultimo, "Caixa");
    }
}

TEST(Physics, ACallbackMayDestroyWhatItTouches)
{
    Mundo m;
    GameObject& premio = m.Objeto("Premio", {0, 0});
    m.Caixa(premio, {1, 1}, true);
    De(premio).destroiOutroAoEntrar = true;
    // Centres at y 0, 0.2 and 0.4 all lie inside the prize's box, which reaches up to 0.5. Gravity
    // is off so that the circles don't fall out of it. Each enter destroys its partner while
    // contacts are still being reported.
    for (int i = 0; i < 3; ++i)
    {
        GameObject& cao = m.Objeto("Cao", {0, 0.2f * static_cast<float>(i)});
        cao.AddComponent<engine::CircleCollider2D>().radius = 0.4f;
        m.Corpo(cao, engine::RigidbodyType2D::DYNAMIC).gravityScale = 0;
    }
    m.game.Step(3);
    EXPECT_EQ(De(premio).entrou, 3);
    EXPECT_EQ(m.game.TestScene().Find("Cao"), nullptr);
    EXPECT_EQ(De(premio).saiu, 3) << "each destroyed partner still says goodbye";
}

TEST(Physics, CollidersScaleWithTheirTransformAndOverlapPointPicksTheTopmost)
{
    Mundo m;
    GameObject& pai = m.game.TestScene().CreateObject("Pai");
    // Offset and size both scale: the centre goes to 1 * 2 = 2 and the unit box becomes 2 by 3,
    // spanning x 1..3 and y -1.5..1.5. Bounds gives the corner with the smallest x and y, and is
    // already right before any step has run.
    pai.GetTransform().SetLocalScale({2, 3});
    GameObject& fundo = pai.CreateChild("Fundo");
    auto& box = fundo.AddComponent<BoxCollider2D>();
    box.offset = {1, 0};
    engine::Rect b = box.Bounds();
    EXPECT_FLOAT_EQ(b.x, 1.0f);
    EXPECT_FLOAT_EQ(b.width, 2.0f);
    EXPECT_FLOAT_EQ(b.y, -1.5f);
    EXPECT_FLOAT_EQ(b.height, 3.0f);

    GameObject& frente = m.game.TestScene().CreateObject("Frente");
    frente.GetTransform().SetPosition({2, 0});
    auto& circulo = frente.AddComponent<engine::CircleCollider2D>();
    // The circle lies inside the box, which has no sorting component, so order 5 puts the circle
    // on top at (2.2, 0).
    frente.AddComponent<Ordem>().ordem = 5;
    EXPECT_TRUE(circulo.OverlapPoint({2.4f, 0}));
    EXPECT_FALSE(circulo.OverlapPoint({2.6f, 0}));

    EXPECT_EQ(engine::Physics2D::OverlapPoint({2.2f, 0}), &circulo);
    EXPECT_EQ(engine::Physics2D::OverlapPointAll({2.2f, 0}).size(), 2u);
    // Inside the box but about 1.6 from the circle's centre. The next point, at x 0.9, is just
    // left of the box's edge at 1.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2.8f, 1.4f}), &box);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.9f, 0}), nullptr);
    // Disabling takes the collider out of point queries at once, without a step.
    box.SetEnabled(false);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2.8f, 1.4f}), nullptr);
}

TEST(Physics, AColliderMovesWithItsNearestBodyAsParentsChangeAndBodiesComeAndGo)
{
    Mundo m;
    GameObject& a = m.Objeto("A", {0, 0});
    GameObject& b = m.Objeto("B", {5, 0});
    Rigidbody2D& corpoA = m.Corpo(a, engine::RigidbodyType2D::KINEMATIC);
    Rigidbody2D& corpoB = m.Corpo(b, engine::RigidbodyType2D::KINEMATIC);
    GameObject& filho = a.CreateChild("Filho");
    BoxCollider2D& caixa = m.Caixa(filho, {1, 1});
    m.game.Step();
    // The child has no body of its own yet, so its collider takes the nearest one up the
    // hierarchy. Reparenting, switching a body off or on and adding one must all show at once,
    // with no Step between.
    EXPECT_EQ(caixa.AttachedRigidbody(), &corpoA);
    filho.SetParent(&b);
    EXPECT_EQ(caixa.AttachedRigidbody(), &corpoB);
    corpoB.SetEnabled(false);
    EXPECT_EQ(caixa.AttachedRigidbody(), nullptr) << "a body out of the world carries nothing";
    corpoB.SetEnabled(true);
    EXPECT_EQ(caixa.AttachedRigidbody(), &corpoB);
    Rigidbody2D& proprio = m.Corpo(filho, engine::RigidbodyType2D::KINEMATIC);
    EXPECT_EQ(caixa.AttachedRigidbody(), &proprio) << "its own object's body comes first";
    // Destroy is deferred, so a Step has to pass before the collider falls back to the parent's
    // body.
    engine::Destroy(&proprio);
    m.game.Step();
    EXPECT_EQ(caixa.AttachedRigidbody(), &corpoB);
    engine::Destroy(&corpoB);
    m.game.Step(2); // the physics steps reach the collider again: no freed body behind it
    EXPECT_EQ(caixa.AttachedRigidbody(), nullptr);
}

TEST(Physics, GravityIsSettable)
{
    Mundo m;
    EXPECT_EQ(engine::Physics2D::Gravity(), Vector2(0, -9.81f));
    engine::Physics2D::SetGravity({0, 0});
    GameObject& o = m.Objeto("Flutua", {0, 0});
    // No collider is needed for gravity to act on a body. With the default gravity it would drop
    // about 4.9 units in the second that follows.
    m.Corpo(o, engine::RigidbodyType2D::DYNAMIC);
    m.game.AdvanceSeconds(1);
    EXPECT_EQ(o.GetTransform().Position(), Vector2(0, 0));
}
