/*
 * Checks the small visual components: random colours, speeds and sprites, the pointer trail and
 * the camera blur. Those that act on activation are built on an inactive object, configured, and
 * then switched on, so their single draw sees the final settings. The trail and the blur are
 * driven by frames and elapsed time and need a main camera. Fixed seeds make the tests that count
 * or sample random draws repeatable.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "game/ui/ColorRandom.h"
#include "game/ui/FadeBlur.h"
#include "game/ui/SpeedRandom.h"
#include "game/ui/SpriteRandom.h"
#include "game/ui/TrailMouse.h"

#include <gtest/gtest.h>

namespace
{

engine::Camera& Camera(engine::testing::HeadlessGame& game)
{
    engine::GameObject& o = game.TestScene().CreateObject("Main Camera");
    // The tag is what makes this the camera returned by `Camera::Main()`.
    o.tag = "MainCamera";
    return o.AddComponent<engine::Camera>();
}

TEST(ColorRandom, WhiteForAnEmptyListAndTheAlphaSettingOnListColours)
{
    engine::testing::HeadlessGame game;
    engine::GameObject& vazio = game.TestScene().CreateObject("Vazio");
    // While the object is inactive the component does not run, so activating it below triggers the
    // draw with everything in place and no step needed.
    vazio.SetActive(false);
    auto& imagem = vazio.AddComponent<engine::Image>();
    imagem.color = {0.2f, 0.3f, 0.4f, 0.5f};
    vazio.AddComponent<zunko::ColorRandom>();
    vazio.SetActive(true);
    EXPECT_EQ(imagem.color, engine::Color::White());

    engine::GameObject& meio = game.TestScene().CreateObject("Meio");
    meio.SetActive(false);
    auto& sprite = meio.AddComponent<engine::SpriteRenderer>();
    auto& cor = meio.AddComponent<zunko::ColorRandom>();
    cor.randomSprite = true;
    // A single entry makes the draw certain, so exact values can be checked.
    cor.listCores = {{1, 0, 0, 1}};
    cor.changeAlpha = true;
    // Alpha is set on a scale of 0 to 255: 128 becomes about 0.502 and replaces the 1 in the list
    // colour.
    cor.alphaValue = 128;
    meio.SetActive(true);
    EXPECT_FLOAT_EQ(sprite.color.r, 1);
    EXPECT_NEAR(sprite.color.a, 128 / 255.0f, 1e-6f);

    cor.changeAlpha = false; // the settings check makes it opaque
    cor.OnValidate();
    EXPECT_EQ(cor.alphaValue, 255);
}

TEST(ColorRandom, ParentControlGivesEveryActiveTargetItsOwnDraw)
{
    engine::testing::HeadlessGame game;
    // With one draw shared by all twelve, the red count would be 0 or 12. The seed keeps the mixed
    // result the same on each run.
    engine::Random::Seed(3);
    engine::GameObject& raiz = game.TestScene().CreateObject("Flores");
    raiz.SetActive(false);
    std::vector<engine::SpriteRenderer*> flores;
    for (int i = 0; i < 12; ++i)
        flores.push_back(&raiz.CreateChild("Flor").AddComponent<engine::SpriteRenderer>());
    auto& cor = raiz.AddComponent<zunko::ColorRandom>();
    cor.randomSprite = true;
    cor.parentControl = true;
    cor.listCores = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    raiz.SetActive(true);
    int vermelhas = 0;
    for (auto* f : flores)
        vermelhas += f->color.r == 1 ? 1 : 0;
    EXPECT_GT(vermelhas, 0);
    EXPECT_LT(vermelhas, 12);
}

TEST(SpeedRandom, NeverDrawsASpeedInsideTheIgnoredBand)
{
    engine::testing::HeadlessGame game;
    engine::Random::Seed(11);
    zunko::SpeedRandom s;
    s.min = -1;
    s.max = 1;
    s.rangeIgnore = 0.5f;
    bool negativa = false, positiva = false;
    for (int i = 0; i < 2000; ++i)
    {
        const float v = s.RandomSpeed();
        // The band is open at its ends, so exactly -0.5 or 0.5 is allowed.
        EXPECT_FALSE(v > -0.5f && v < 0.5f) << v;
        negativa = negativa || v < 0;
        positiva = positiva || v > 0;
    }
    EXPECT_TRUE(negativa && positiva);

    // A range with nothing acceptable gives its end farthest from 0 instead of spinning for ever.
    s.min = 0.1f;
    // The whole range from 0.1 to 0.3 lies inside the ignored band of 0.5, so no draw could be
    // accepted.
    s.max = 0.3f;
    EXPECT_FLOAT_EQ(s.RandomSpeed(), 0.3f);
    s.min = 2;
    s.rangeIgnore = -1;
    // The minimum of 2 is above the maximum of 0.3 and is brought down to it; the negative band
    // becomes 0.
    s.OnValidate();
    EXPECT_FLOAT_EQ(s.min, 0.3f);
    EXPECT_FLOAT_EQ(s.rangeIgnore, 0);
}

TEST(SpriteRandom, AnEmptyListLeavesTheSpriteAndAOneEntryListNeverChangesSprites)
{
    engine::testing::HeadlessGame game;
    auto& sprite = game.Spawn<engine::SpriteRenderer>("art/zunko/coracao.svg");
    auto& aleatorio = sprite.GetGameObject().AddComponent<zunko::SpriteRandom>();
    game.Step();
    EXPECT_EQ(sprite.sprite, "art/zunko/coracao.svg");
    (void)aleatorio;

    engine::GameObject& raiz = game.TestScene().CreateObject("Grama");
    raiz.SetActive(false);
    auto& tufo = raiz.CreateChild("Tufo").AddComponent<engine::SpriteRenderer>("a.svg");
    auto& flip = raiz.AddComponent<zunko::FlipSpriteRenderer>();
    flip.parentControl = true;
    flip.shuffleSprites = true;
    // Even with shuffling on, the only entry is not applied: the child keeps "a.svg".
    flip.lSprite = {"b.svg"};
    raiz.SetActive(true);
    EXPECT_EQ(tufo.sprite, "a.svg");
}

TEST(TrailMouse, FadesWhenHeldStillAndComesBackWhenMoved)
{
    engine::testing::HeadlessGame game;
    Camera(game);
    engine::GameObject& objeto = game.TestScene().CreateObject("Rastro");
    auto& trail = objeto.AddComponent<engine::TrailRenderer>();
    // This lifetime sets how long the fade takes, which is why 0.6 s is enough below to switch
    // everything off.
    trail.time = 0.5f;
    auto& brilho = objeto.CreateChild("Brilho").AddComponent<engine::ParticleEmitter>();
    auto& som = objeto.AddComponent<engine::AudioSource>();
    som.loop = true;
    auto& rastro = objeto.AddComponent<zunko::TrailMouse>();
    rastro.particle = &brilho;
    rastro.audioSource = &som;
    game.Step();
    EXPECT_FALSE(rastro.ComponentesLigados()) << "off when it starts";

    game.PointerDown(300, 300);
    game.Step();
    game.PointerMove(340, 310);
    game.Step();
    EXPECT_TRUE(rastro.ComponentesLigados());
    EXPECT_TRUE(brilho.IsPlaying());
    EXPECT_FALSE(rastro.desaparecerComponentes);
    const engine::Vector2 mundo = engine::Camera::Main()->ScreenToWorldPoint({340, 310});
    EXPECT_NEAR(objeto.GetTransform().Position().x, mundo.x, 1e-4f) << "follows the pointer";

    game.Step(); // held still: the fade starts at once
    EXPECT_TRUE(rastro.desaparecerComponentes);
    game.AdvanceSeconds(0.6); // past the trail's lifetime: everything off, the sound paused
    EXPECT_FALSE(rastro.ComponentesLigados());
    EXPECT_FALSE(brilho.IsPlaying());
    EXPECT_FALSE(som.IsPlaying());

    // The pointer has been down since the start, so movement alone brings the trail back.
    game.PointerMove(400, 330);
    game.Step();
    EXPECT_TRUE(rastro.ComponentesLigados());
    EXPECT_FALSE(rastro.desaparecerComponentes);
    // The release is at the position of the last move, so this frame brings no new movement.
    game.PointerUp(400, 330);
    game.Step();
    EXPECT_TRUE(rastro.desaparecerComponentes);
}

TEST(FadeBlur, DeepensOneStepPerIntervalAndEndsAfterTheLast)
{
    engine::testing::HeadlessGame game;
    engine::Camera& camera = Camera(game);
    auto& fade = game.Spawn<zunko::FadeBlur>();
    fade.maxBlur = 2;
    fade.speedFade = 1;
    fade.Blur(true);
    // The test never adds this effect; `Blur(true)` puts it on the main camera's object.
    engine::BlurEffect* blur = camera.GetGameObject().GetComponent<engine::BlurEffect>();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->iterations, 0);
    EXPECT_TRUE(blur->IsEnabled());
    // One step per second: iterations reach 1 at 1 s and 2 at 2 s. The extra 0.05 s keeps the
    // check off the exact boundary, and the routine still has its last interval to wait.
    game.AdvanceSeconds(2.05);
    EXPECT_EQ(blur->iterations, 2);
    EXPECT_EQ(game.LiveRoutineCount(), 1u);
    game.AdvanceSeconds(1);
    EXPECT_EQ(game.LiveRoutineCount(), 0u) << "the routine ends after 3 s";
    EXPECT_EQ(blur->iterations, 2);

    fade.Blur(false);
    // The effect is switched off but stays on the camera, so the pointer is still valid here.
    EXPECT_FALSE(blur->IsEnabled());
    EXPECT_FALSE(fade.blur);
}

} // namespace
