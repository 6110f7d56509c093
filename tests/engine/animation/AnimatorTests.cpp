/*
 * Checks the animator's states, triggers, tracks and events by stepping a headless game and
 * comparing exact times. Most tests build the same small body with Corpo, or a single clip of
 * their own on a fresh Animator. The game advances 60 steps per second and the step that enters a
 * state leaves it at time 0, so n steps from a fresh start show the clip at (n - 1) / 60 s. Figura
 * receives the sprite and alpha tracks, so their effect can be read without a renderer.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Interfaces.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using engine::AnimationClip;
using engine::Animator;
using engine::Ease;
using engine::testing::HeadlessGame;

namespace
{
/// Stands in for a renderer: something with a picture and a colour.
class Figura : public engine::Behaviour<Figura>, public engine::SpriteTarget, public engine::ColorTarget
{
public:
    std::string sprite = "art/inicial.svg";
    engine::Color color{0.2f, 0.4f, 0.6f, 1};
    // Counts calls to SetSprite, even with the same picture, so that a redundant assignment shows
    // up in the test.
    int spriteChanges = 0;

    const std::string& GetSprite() const override { return sprite; }
    void SetSprite(const std::string& assetName) override
    {
        sprite = assetName;
        ++spriteChanges;
    }
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
};

// A looping clip of one second without tracks: it gives the idle state a length but moves nothing.
std::shared_ptr<AnimationClip> Parado()
{
    return std::make_shared<AnimationClip>("neutro", 1.0f, true);
}

/// A body like the pet's: idle, and a jump that returns to idle by itself.
Animator& Corpo(HeadlessGame& game)
{
    auto& corpo = game.Spawn<Animator>();
    auto pulo = std::make_shared<AnimationClip>("pulo", 0.3f);
    // The empty path addresses the animator's own object. The jump peaks at 0.3 halfway through
    // and is back at 0 on its last key.
    pulo->Position("", {{0, {0, 0}}, {0.15f, {0, 0.3f}}, {0.3f, {0, 0}}});
    // Has to be added first, because the first state is the default one.
    corpo.AddState("neutro", Parado());
    corpo.AddState("pulo", pulo).ReturnsTo("neutro");
    // Has no ReturnsTo, so the body stays in this state after the clip's 0.5 s until a trigger
    // takes it elsewhere.
    corpo.AddState("abaixar", std::make_shared<AnimationClip>("abaixar", 0.5f));
    corpo.AddAnyStateTransition("gatilho_pulo", "pulo");
    // Leaves "neutro" only, unlike the two any-state transitions; the test of waiting triggers
    // depends on this difference.
    corpo.AddTransition("neutro", "gatilho_abaixar", "abaixar");
    corpo.AddAnyStateTransition("gatilho_neutro", "neutro");
    return corpo;
}
} // namespace

TEST(Animator, TriggerPlaysAOneShotThatReturnsToIdleAfterItsClip)
{
    HeadlessGame game;
    Animator& corpo = Corpo(game);
    game.Step();
    EXPECT_TRUE(corpo.IsInState("neutro")) << "the first state is the default";

    corpo.SetTrigger("gatilho_pulo");
    game.Step();
    EXPECT_TRUE(corpo.IsInState("pulo"));
    EXPECT_FALSE(corpo.IsTriggerSet("gatilho_pulo")) << "a transition consumes its trigger";

    int frames = 0;
    // The limit of 100 frames makes a jump that never returns fail the checks below instead of
    // hanging the run.
    while (corpo.IsInState("pulo") && frames < 100)
    {
        game.Step();
        ++frames;
    }
    EXPECT_TRUE(corpo.IsInState("neutro"));
    EXPECT_EQ(frames, 18) << "0.3 s at 60 steps per second";
    EXPECT_FLOAT_EQ(corpo.GetTransform().LocalPosition().y, 0) << "the jump ended on the ground";

    // Twice in a row restarts the jump (a transition may lead to the current state).
    corpo.SetTrigger("gatilho_pulo");
    // One step enters the jump and nine more bring it to 0.15 s, its midpoint, so a time of 0
    // afterwards can only come from a restart.
    game.Step(10);
    corpo.SetTrigger("gatilho_pulo");
    game.Step();
    EXPECT_TRUE(corpo.IsInState("pulo"));
    EXPECT_NEAR(corpo.CurrentStateTime(), 0, 1e-6);
}

TEST(Animator, UnmatchedTriggerWaitsUntilATransitionTakesItOrItIsReset)
{
    HeadlessGame game;
    Animator& corpo = Corpo(game);
    corpo.Play("pulo");
    corpo.SetTrigger("gatilho_abaixar"); // only leaves "neutro"
    // Five frames are less than 0.1 s, well inside the 0.3 s jump.
    game.Step(5);
    EXPECT_TRUE(corpo.IsInState("pulo"));
    EXPECT_TRUE(corpo.IsTriggerSet("gatilho_abaixar"));
    // Adds 18 frames, 23 in all: the jump ends after 18 and leaves a few for the waiting trigger
    // to be taken from "neutro".
    game.AdvanceSeconds(0.3);
    EXPECT_TRUE(corpo.IsInState("abaixar")) << "taken as soon as the jump returned to idle";

    corpo.Play("pulo");
    corpo.SetTrigger("gatilho_abaixar");
    corpo.ResetTrigger("gatilho_abaixar");
    // Long enough for the jump to end, so a trigger that survived the reset would have moved the
    // body to "abaixar".
    game.AdvanceSeconds(0.5);
    EXPECT_TRUE(corpo.IsInState("neutro"));

    // Pending triggers are tried in the order they were set, one transition per frame.
    corpo.SetTrigger("gatilho_abaixar");
    // This one matches from any state, so it would win the first frame if the order of setting
    // were ignored.
    corpo.SetTrigger("gatilho_neutro");
    game.Step();
    EXPECT_TRUE(corpo.IsInState("abaixar"));
    game.Step();
    EXPECT_TRUE(corpo.IsInState("neutro"));
}

TEST(Animator, PositionTrackInterpolatesAndEasesBetweenKeys)
{
    HeadlessGame game;
    auto& anim = game.Spawn<Animator>();
    engine::GameObject& cabeca = anim.GetGameObject().CreateChild("Cabeca");
    // An angle other than zero, so that an animator writing properties it has no track for would
    // be noticed.
    cabeca.GetTransform().SetLocalRotation(15);
    // No length is given here, so it has to come from the last key, at 1 s.
    auto mover = std::make_shared<AnimationClip>("mover");
    mover->Position("Cabeca", {{0, {0, 0}}, {1, {2, 4}}});
    anim.AddState("mover", mover);
    game.Step();
    EXPECT_FLOAT_EQ(mover->Length(), 1) << "length from the last key";
    EXPECT_EQ(cabeca.GetTransform().LocalPosition(), (engine::Vector2{0, 0}));
    // 30 frames are 0.5 s, halfway to (2, 4), hence (1, 2).
    game.Step(30);
    EXPECT_NEAR(cabeca.GetTransform().LocalPosition().x, 1, 1e-4);
    EXPECT_NEAR(cabeca.GetTransform().LocalPosition().y, 2, 1e-4);
    EXPECT_FLOAT_EQ(cabeca.GetTransform().LocalRotation(), 15) << "properties without a track stay";
    // The time is now 1.5 s, past the end of the clip, which does not loop.
    game.Step(60);
    EXPECT_EQ(cabeca.GetTransform().LocalPosition(), (engine::Vector2{2, 4})) << "holds the last key";

    struct Caso
    {
        Ease ease;
        float half;
    };
    for (auto [ease, half] : {Caso{Ease::LINEAR, 0.5f}, Caso{Ease::EASE_IN, 0.25f},
                              Caso{Ease::EASE_OUT, 0.75f}, Caso{Ease::EASE_IN_OUT, 0.5f}})
    {
        // The ease set on a key shapes the stretch that starts there. Sampling at 1 between keys
        // at 0 and 2 is the midpoint: linear gives 0.5, easing in 0.5 * 0.5 = 0.25 and easing out
        // 1 - 0.25 = 0.75.
        std::vector<engine::Key<float>> keys{{0, 0, ease}, {2, 1}};
        EXPECT_FLOAT_EQ(AnimationClip::Sample(keys, 1), half) << static_cast<int>(ease);
    }
}

TEST(Animator, SpriteActiveAndAlphaTracks)
{
    HeadlessGame game;
    auto& anim = game.Spawn<Animator>();
    engine::GameObject& olhos = anim.GetGameObject().CreateChild("Olhos");
    auto& figura = olhos.AddComponent<Figura>();
    engine::GameObject& lagrima = olhos.CreateChild("Lagrima");
    auto chorar = std::make_shared<AnimationClip>("chorar", 1.0f);
    // The first picture differs from the one Figura starts with, so it counts as a change. Sprite
    // and active keys switch at their time, while alpha is interpolated: at 0.25 s it is 1 - 0.25
    // = 0.75.
    chorar->Sprite("Olhos", {{0, "art/olho_aberto.svg"}, {0.5f, "art/olho_fechado.svg"}})
        .Active("Olhos/Lagrima", {{0, false}, {0.5f, true}})
        .Alpha("Olhos", {{0, 1}, {1, 0}});
    anim.AddState("chorar", chorar);

    game.Step(16); // 0.25 s
    EXPECT_EQ(figura.sprite, "art/olho_aberto.svg");
    EXPECT_FALSE(lagrima.ActiveSelf());
    EXPECT_NEAR(figura.color.a, 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(figura.color.g, 0.4f) << "an alpha track keeps the colour";
    game.Step(20); // 0.58 s
    EXPECT_EQ(figura.sprite, "art/olho_fechado.svg");
    EXPECT_TRUE(lagrima.ActiveSelf());
    game.Step(10);
    // One change for each of the two keys, although 46 frames have passed.
    EXPECT_EQ(figura.spriteChanges, 2) << "an unchanged picture is not set again";
}

TEST(Animator, ClipLengthsAndUnknownNames)
{
    HeadlessGame game;
    engine::LogCapture log;
    Animator& corpo = Corpo(game);
    EXPECT_FLOAT_EQ(corpo.GetClipLength("pulo"), 0.3f);
    EXPECT_FLOAT_EQ(corpo.GetClipLength("abaixar"), 0.5f);
    EXPECT_FLOAT_EQ(corpo.GetClipLength("voar"), 0);
    // The order of adding matters beyond this test: Util::GetTimeLengthAnimator picks a state by
    // its index in this list.
    EXPECT_EQ(corpo.StateNames(), (std::vector<std::string>{"neutro", "pulo", "abaixar"}));
    // An unknown state leaves the current one in place and is named in the log.
    corpo.Play("voar");
    EXPECT_TRUE(corpo.IsInState("neutro"));
    EXPECT_TRUE(log.Contains("voar"));
}

TEST(Animator, MissingTargetWarnsOnce)
{
    HeadlessGame game;
    engine::LogCapture log;
    auto& anim = game.Spawn<Animator>();
    auto clip = std::make_shared<AnimationClip>("balancar", 1.0f, true);
    clip->Rotation("Rabo", {{0, 0}, {1, 30}});
    anim.AddState("balancar", clip);
    // The target is absent in each of these 20 frames, so a warning per frame would give 20 lines.
    game.Step(20);
    auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Rabo") != std::string::npos; }),
              1);
    engine::GameObject& rabo = anim.GetGameObject().CreateChild("Rabo");
    // The clip went on while its target was missing: 49 frames after entering it is at about 0.82
    // s, giving about 24.5 degrees. That is before the 1 s loop point, where the angle would drop
    // back to 0.
    game.Step(30);
    EXPECT_GT(rabo.GetTransform().LocalRotation(), 0) << "a target created later is found";
}

TEST(Animator, UnscaledAnimatorsGoOnWhileTimeIsStopped)
{
    HeadlessGame game;
    Animator& normal = Corpo(game);
    Animator& unscaled = Corpo(game);
    unscaled.updateMode = engine::AnimatorUpdateMode::UNSCALED_TIME;
    normal.SetTrigger("gatilho_pulo");
    unscaled.SetTrigger("gatilho_pulo");
    engine::Time::SetTimeScale(0);
    // One second is more than three times the jump's length, yet the scaled animator must not get
    // past its start. Both still take their trigger while time is stopped.
    game.AdvanceSeconds(1);
    EXPECT_TRUE(normal.IsInState("pulo"));
    EXPECT_TRUE(unscaled.IsInState("neutro"));
    // The scale is set through a static call and not on this game, so it is put back for the tests
    // that follow.
    engine::Time::SetTimeScale(1);
}

TEST(Animator, InstantiatedCopyStartsAfreshAndAnimatesItsOwnChildren)
{
    HeadlessGame game;
    auto& anim = game.Spawn<Animator>();
    engine::GameObject& original = anim.GetGameObject();
    original.CreateChild("Cabeca");
    auto subir = std::make_shared<AnimationClip>("subir", 1.0f);
    subir->Position("Cabeca", {{0, {0, 0}}, {1, {0, 10}}});
    anim.AddState("parado", Parado());
    anim.AddState("subir", subir);
    anim.AddAnyStateTransition("gatilho_subir", "subir");
    anim.SetTrigger("gatilho_subir");
    // The original is now 29 frames into "subir", so the copy is made from an animator in the
    // middle of a state.
    game.Step(30);
    float before = original.Find("Cabeca")->GetTransform().LocalPosition().y;

    engine::GameObject& copy = engine::Instantiate(original);
    auto* copia = copy.GetComponent<Animator>();
    ASSERT_NE(copia, nullptr);
    EXPECT_TRUE(copia->IsInState("parado"));
    copia->SetTrigger("gatilho_subir");
    // With the original switched off, a change in its child's position could only come from the
    // copy.
    anim.SetEnabled(false);
    // One step to enter and 30 to play make 0.5 s, half of the way to 10.
    game.Step(31);
    EXPECT_NEAR(copy.Find("Cabeca")->GetTransform().LocalPosition().y, 5, 1e-3);
    EXPECT_FLOAT_EQ(original.Find("Cabeca")->GetTransform().LocalPosition().y, before)
        << "the copy must not drive the original's children";
    EXPECT_TRUE(anim.IsInState("subir")) << "disabling keeps the state";
}

TEST(Animator, EventsFireOncePerPassOfTheirTime)
{
    HeadlessGame game;
    auto& anim = game.Spawn<Animator>();
    int passos = 0;
    auto andar = std::make_shared<AnimationClip>("andar", 0.5f, true);
    andar->AddEvent(0.25f, [&passos](engine::GameObject&) { ++passos; });
    anim.AddState("andar", andar);
    game.Step(); // enters at 0
    // The clip loops every 0.5 s, so its event at 0.25 s is passed at 0.25 and 0.75 s: twice in
    // one second.
    game.AdvanceSeconds(1.0);
    EXPECT_EQ(passos, 2);
}
