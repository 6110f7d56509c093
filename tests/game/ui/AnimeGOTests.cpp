/*
 * Runs the AnimeGO routines for fades, counting and slides in a headless game and checks their
 * start, middle and end. A test starts a routine on `host`, whose first step runs inside
 * StartRoutine, then advances frames and reads the text, alpha, position or sound. The
 * expectations rest on 60 steps to the second, so Step(30) is the middle of a one-second tween.
 * Slides report through AbreMensagem to a recording listener, and LiveRoutineCount shows that
 * finished routines do not linger.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/AbreMensagem.h"
#include "game/ui/AnimeGO.h"
#include "game/ui/PauseAudios.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::testing::HeadlessGame;
using zunko::AnimeGO;

namespace
{
// Has no behaviour of its own; it exists because a routine needs a component to run on.
class Anfitriao : public engine::Behaviour<Anfitriao>
{
};

// Records each report instead of acting on it, so a test can count them and see their order.
class Ouvinte : public engine::Behaviour<Ouvinte>, public zunko::AbreMensagem
{
public:
    struct Aviso
    {
        engine::GameObject* objeto;
        std::string msg;
        // Copied at the moment of the report, which lets a test tell whether the object had
        // already arrived by then.
        engine::Vector2 posicao;
    };
    std::vector<Aviso> avisos;
    void LerMensagem(engine::GameObject& go, const std::string& msg) override
    {
        avisos.push_back({&go, msg, go.GetTransform().LocalPosition()});
    }
};

struct Tweens : ::testing::Test
{
    // Must stay declared before `host`, whose initialiser spawns into it: members are initialised
    // in declaration order.
    HeadlessGame game;
    Anfitriao& host = game.Spawn<Anfitriao>();

    engine::Text& NovoTexto()
    {
        engine::GameObject& canvas = game.TestScene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::Text& texto = canvas.CreateChild("Texto").AddComponent<engine::Text>("0");
        // Three different channels at full alpha, so a fade that disturbs the colour shows up.
        texto.color = {0.2f, 0.4f, 0.6f, 1};
        return texto;
    }
};
} // namespace

TEST_F(Tweens, FadeToEndsExactlyAtItsTargetKeepingTheColour)
{
    engine::Text& texto = NovoTexto();
    host.StartRoutine(AnimeGO::FadeTo(&texto, 0, 1));
    EXPECT_FLOAT_EQ(texto.color.a, 1); // the first step writes the start alpha
    game.Step(30);
    // One frame of a one-second fade is about 0.017, so the tolerance allows for a single frame of
    // offset.
    EXPECT_NEAR(texto.color.a, 0.5f, 0.02f);
    game.AdvanceSeconds(1);
    EXPECT_EQ(texto.color, (engine::Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(game.LiveRoutineCount(), 0u);
}

// Unlike FadeTo, this fade ends without writing its target: the last value stays above 0 but
// within about three frames of it (3 × 0.017 = 0.05). Code that needs full transparency can't
// count on an exact 0 here.
TEST_F(Tweens, SingleElementFadeStopsShortOfItsTarget)
{
    engine::Text& texto = NovoTexto();
    host.StartRoutine(AnimeGO::FadeCanvasRenderer(&texto, 0, 1));
    game.AdvanceSeconds(2);
    EXPECT_GT(texto.rendererAlpha, 0);
    EXPECT_LT(texto.rendererAlpha, 0.05f);
    EXPECT_FLOAT_EQ(texto.color.a, 1); // the colour is not the element's own alpha
    EXPECT_EQ(game.LiveRoutineCount(), 0u);
}

TEST_F(Tweens, TreeFadeReachesEveryActiveElementBelow)
{
    engine::GameObject& canvas = game.TestScene().CreateObject("Painel");
    canvas.AddComponent<engine::Canvas>();
    auto& fundo = canvas.CreateChild("Fundo").AddComponent<engine::Image>();
    // Nested two levels below the canvas, so a fade that stopped at direct children would miss it.
    auto& texto = fundo.GetGameObject().CreateChild("Texto").AddComponent<engine::Text>("x");
    engine::GameObject& oculto = canvas.CreateChild("Oculto");
    auto& imagemOculta = oculto.AddComponent<engine::Image>();
    oculto.SetActive(false);

    host.StartRoutine(AnimeGO::FadeCanvasRenderer(host, canvas, 0, 0.5f));
    game.Step(15);
    EXPECT_NEAR(fundo.rendererAlpha, 0.5f, 0.05f);
    EXPECT_NEAR(texto.rendererAlpha, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(imagemOculta.rendererAlpha, 1);
}

TEST_F(Tweens, NumberToCountsWithinItsRangeAndEndsOnTheTotal)
{
    engine::Text& texto = NovoTexto();
    struct Caso
    {
        std::string prefixo;
        int inicio, soma;
    };
    // Counting up, up with a prefix, down (15 to 10) and by nothing. One text serves all cases, so
    // each routine must be over before the next starts.
    for (const auto& [prefixo, inicio, soma] :
         {Caso{"", 10, 5}, Caso{"x", 10, 5}, Caso{"", 15, -5}, Caso{"", 7, 0}})
    {
        host.StartRoutine(prefixo.empty() ? AnimeGO::NumberTo(&texto, inicio, soma, 1)
                                          : AnimeGO::NumberTo(&texto, prefixo, inicio, soma, 1));
        EXPECT_EQ(texto.text, prefixo + std::to_string(inicio));
        const int menor = std::min(inicio, inicio + soma), maior = std::max(inicio, inicio + soma);
        // 70 frames outlast the 60 of the tween, so the loop also covers the frames after its end.
        for (int frame = 0; frame < 70; ++frame)
        {
            game.Step();
            ASSERT_EQ(texto.text.rfind(prefixo, 0), 0u) << texto.text;
            int valor = std::stoi(texto.text.substr(prefixo.size()));
            ASSERT_GE(valor, menor);
            ASSERT_LE(valor, maior);
            // About halfway, where 10 + 5 should still be short of 15. A change of 0 is left out
            // because its start is already its end.
            if (frame == 30 && soma != 0)
            {
                EXPECT_NE(valor, inicio + soma) << "counting jumped to its end";
            }
        }
        EXPECT_EQ(texto.text, prefixo + std::to_string(inicio + soma));
        EXPECT_EQ(game.LiveRoutineCount(), 0u);
    }
}

TEST_F(Tweens, MoveObjectEndsExactlyAtTheTargetAndReportsOnceWithItsTag)
{
    Ouvinte& ouvinte = game.Spawn<Ouvinte>();
    engine::GameObject& objeto = game.TestScene().CreateObject("Item");
    objeto.GetTransform().SetLocalPosition({1, 2});
    const engine::Vector2 destino{4.3f, -1.7f};

    host.StartRoutine(AnimeGO::MoveObject(&objeto, destino, 0.5f, "Falhou", &ouvinte));
    EXPECT_GT(objeto.GetTransform().LocalPosition().x, 1); // the first step already moves
    game.Step(15);
    EXPECT_TRUE(ouvinte.avisos.empty());
    game.AdvanceSeconds(1);
    ASSERT_EQ(ouvinte.avisos.size(), 1u);
    EXPECT_EQ(ouvinte.avisos[0].objeto, &objeto);
    EXPECT_EQ(ouvinte.avisos[0].msg, "Falhou");
    // The report comes after the final placement, so a listener may rely on the object being at
    // its target.
    EXPECT_EQ(ouvinte.avisos[0].posicao, destino);
    EXPECT_EQ(objeto.GetTransform().LocalPosition(), destino);

    // Without a listener it only moves.
    host.StartRoutine(AnimeGO::MoveObject(&objeto, {0, 0}, 0.2f, "semAcao", nullptr));
    game.AdvanceSeconds(0.5);
    EXPECT_EQ(objeto.GetTransform().LocalPosition(), (engine::Vector2{0, 0}));
    EXPECT_EQ(ouvinte.avisos.size(), 1u);
}

// Losing the listener doesn't stop the slide, which still reaches its target; losing the object
// ends the routine.
TEST_F(Tweens, ADestroyedListenerOrObjectEndsTheSlideQuietly)
{
    Ouvinte& ouvinte = game.Spawn<Ouvinte>();
    engine::GameObject& objeto = game.TestScene().CreateObject("Item");
    host.StartRoutine(AnimeGO::MoveObject(&objeto, {1, 0}, 0.2f, "x", &ouvinte));
    game.Destroy(ouvinte);
    game.AdvanceSeconds(0.5);
    EXPECT_EQ(objeto.GetTransform().LocalPosition(), (engine::Vector2{1, 0}));

    host.StartRoutine(AnimeGO::MoveObject(&objeto, {2, 0}, 0.2f, "x", nullptr));
    engine::Destroy(&objeto);
    game.AdvanceSeconds(0.5); // the step finds no object: the routine ends (logged), nothing dangles
    EXPECT_EQ(game.LiveRoutineCount(), 0u);
}

TEST_F(Tweens, StandStillWhileTheTimeScaleIsZero)
{
    engine::GameObject& objeto = game.TestScene().CreateObject("Item");
    host.StartRoutine(AnimeGO::MoveObject(&objeto, {10, 0}, 1, "x", nullptr));
    game.Step(30);
    const float meio = objeto.GetTransform().LocalPosition().x;
    engine::Time::SetTimeScale(0);
    // Two seconds of frames, enough to finish the one-second slide if it ran on unscaled time.
    game.Step(120);
    EXPECT_EQ(objeto.GetTransform().LocalPosition().x, meio);
    // Progress resumes from where it stood, and the static time scale is back to normal for what
    // runs later.
    engine::Time::SetTimeScale(1);
    game.Step(10);
    EXPECT_GT(objeto.GetTransform().LocalPosition().x, meio);
    game.AdvanceSeconds(1);
    EXPECT_EQ(objeto.GetTransform().LocalPosition().x, 10);
}

TEST_F(Tweens, MoveObjectSoundDoesNotRestartAndStopsAtTheEnd)
{
    engine::GameObject& objeto = game.TestScene().CreateObject("Item");
    auto& som = objeto.AddComponent<engine::AudioSource>();
    som.clip = engine::AudioClip::Load("sounds/chuveiro.ogg");
    ASSERT_FALSE(som.clip->IsEmpty());
    som.Play();
    game.Step(30);
    const float tocando = som.GetTime();
    ASSERT_GT(tocando, 0);

    host.StartRoutine(AnimeGO::MoveObject(&objeto, {1, 0}, 0.5f, "x", nullptr, &som, true));
    // A restart would have put the playback time back to 0, below `tocando`.
    EXPECT_GE(som.GetTime(), tocando); // already playing: not restarted
    game.AdvanceSeconds(1);
    EXPECT_FALSE(som.IsPlaying());

    // A clip shorter than the slide plays again until the end only with `repet`.
    auto& curto = objeto.AddComponent<engine::AudioSource>();
    curto.clip = engine::AudioClip::Load("sounds/click.ogg");
    ASSERT_LT(curto.clip->Length(), 0.2f);
    for (bool repet : {false, true})
    {
        host.StartRoutine(AnimeGO::MoveObject(&objeto, {0, 0}, 1, "x", nullptr, &curto, repet));
        // Half a second is longer than the clip, so a single playback is over. The 20 frames
        // counted next end at frame 50, before the slide does at 60; any sound heard in them is
        // therefore a repeat.
        game.Step(30);
        int framesTocando = 0;
        for (int i = 0; i < 20; ++i, game.Step())
            framesTocando += curto.IsPlaying() ? 1 : 0;
        EXPECT_EQ(framesTocando > 0, repet);
        // Lets the slide finish, so two of them never drive the same object and source. The second
        // pass starts at its target, yet the sound must still repeat for the full duration.
        game.AdvanceSeconds(1);
    }
    EXPECT_FALSE(curto.IsPlaying());
}
