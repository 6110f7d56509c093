/*
 * Presses the game's buttons and follows each press from the pointer handler through
 * `EventoClique` to `ActionFinishClique`. There are two families: hopping buttons, which click on
 * channel 1 of the sound manager, and animated buttons, which play a source on their own object.
 * Each family shares one static `isBloqueado` lock, taken at the press and released by the
 * finishing action. Two probe classes count both calls, while other tests use the real pop-up,
 * menu, link and arrow buttons. A button needs one `Step` after it is built, before it is pressed.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Browser.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/guidance/CliqueDirecaoCamera.h"
#include "game/guidance/MoveCameraCinematica.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ClickBounce.h"
#include "game/ui/ClickCloseMenu.h"
#include "game/ui/ClickOpenMenu.h"
#include "game/ui/ClickURL.h"
#include "game/ui/ItemPoupUp.h"
#include "game/ui/PauseAudios.h"
#include "game/ui/PoupUp.h"
#include "game/ui/SomClique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

using engine::testing::HeadlessGame;
using zunko::AbstractCliqueBounce;
using zunko::ClickBounce;

namespace
{
/// A hopping button that counts its calls and releases its family's lock, as every game button does.
class BotaoPulo : public engine::Behaviour<BotaoPulo, zunko::SomClique>
{
public:
    // The two counters separate the outcomes of a press: 0 and 0 means it was refused, 1 and 0
    // that it is still running, 1 and 1 that it finished.
    int eventos = 0;
    int acoes = 0;
    // Set to false, the button finishes its action but keeps the family lock, which lets a test
    // look at a lock that is still held.
    bool liberaTrava = true;
    void EventoClique() override
    {
        // The inherited step is kept here and the count added to it, whereas `BotaoAnimado`
        // replaces its own entirely.
        SomClique::EventoClique();
        ++eventos;
    }
    void ActionFinishClique() override
    {
        ++acoes;
        if (liberaTrava)
            AbstractCliqueBounce::isBloqueado = false;
    }
    void SemPulo() { SetAnimaAcao(false); }
};

// Probe for the animated family. It releases `ClickBounce::isBloqueado`, a different flag from the
// one the hopping buttons use, so a press in one family does not block the other.
class BotaoAnimado : public engine::Behaviour<BotaoAnimado, ClickBounce>
{
public:
    int eventos = 0;
    int acoes = 0;
    void Init() override {}
    void EventoClique() override { ++eventos; }
    void ActionFinishClique() override
    {
        ++acoes;
        ClickBounce::isBloqueado = false;
    }
    // True makes the finishing action wait for the press animation, false for the end of the
    // button's sound.
    void SetAnimated(bool value) { animated = value; }
};

struct Botoes : ::testing::Test
{
    HeadlessGame game;
    // This initialiser calls a method that uses `game`. Members are initialised in declaration
    // order, so `game` has to stay declared above it.
    engine::GameObject& soundManager = NovoSoundManager();

    engine::GameObject& NovoSoundManager()
    {
        engine::GameObject& objeto = game.TestScene().CreateObject("Audios");
        for (int i = 0; i < 4; ++i)
            objeto.AddComponent<engine::AudioSource>();
        objeto.AddComponent<zunko::AudioManager>();
        return objeto;
    }
    engine::AudioSource& Clique() { return zunko::AudioManager::Canal(soundManager, 1); }

    BotaoPulo& NovoBotaoPulo(const std::string& nome = "Botao")
    {
        BotaoPulo& botao = game.TestScene().CreateObject(nome).AddComponent<BotaoPulo>();
        botao.boing = engine::AudioClip::Load("sounds/boing.ogg");
        return botao;
    }
    /// An animated button as the screens build it: its sound and a "NoBehaviour" press clip.
    BotaoAnimado& NovoBotaoAnimado(float duracaoAnimacao = 0.25f)
    {
        engine::GameObject& objeto = game.TestScene().CreateObject("Animado");
        objeto.AddComponent<engine::AudioSource>().clip = engine::AudioClip::Load("sounds/click.ogg");
        auto& animator = objeto.AddComponent<engine::Animator>();
        animator
            .AddState("NoBehaviour", std::make_shared<engine::AnimationClip>("NoBehaviour", duracaoAnimacao))
            .ReturnsTo("Parado");
        animator.AddState("Parado", std::make_shared<engine::AnimationClip>("Parado", 0.1f));
        // Resting in "Parado" makes a press visible: `CurrentState()` becomes "NoBehaviour" only
        // if the press really played the animation.
        animator.SetDefaultState("Parado");
        return objeto.AddComponent<BotaoAnimado>();
    }
    static void Pressiona(engine::Component& botao) { botao.OnPointerDown(engine::PointerEventData{}); }
};
} // namespace

TEST_F(Botoes, AHopEndsExactlyWhereItStartedWithoutGoingSideways)
{
    BotaoPulo& botao = NovoBotaoPulo();
    // Neither coordinate is 0, so returning to the start cannot be confused with a reset to the
    // origin. Both values are exact in binary, which suits the equality checks below.
    botao.GetTransform().SetLocalPosition({1.25f, -0.5f});
    game.Step(); // Start: finds the sound manager
    Pressiona(botao);
    EXPECT_EQ(botao.eventos, 1);
    EXPECT_TRUE(Clique().IsPlaying());
    EXPECT_EQ(Clique().clip, botao.boing);

    float maisAlto = -0.5f;
    int frames = 0;
    // The limit of 600 frames keeps a hop that never ends from hanging the run; the count check
    // after the loop then fails instead.
    while (botao.acoes == 0 && frames < 600)
    {
        game.Step();
        ++frames;
        maisAlto = std::max(maisAlto, botao.GetTransform().LocalPosition().y);
        if (botao.acoes == 0)
        {
            ASSERT_EQ(botao.GetTransform().LocalPosition().x, 1.25f);
        }
    }
    EXPECT_EQ(botao.acoes, 1);
    // The highest point must be above -0.3, at least 0.2 over the resting height.
    EXPECT_GT(maisAlto, -0.5f + 0.2f); // it did hop
    // More than 30 frames shows that the hop is spread over time and not done in one jump.
    EXPECT_GT(frames, 30);
    EXPECT_EQ(botao.GetTransform().LocalPosition(), (engine::Vector2{1.25f, -0.5f}));
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(Botoes, OnlyTheFirstHopPressActsWhileTheOtherFamilyStaysFree)
{
    BotaoPulo& primeiro = NovoBotaoPulo("Primeiro");
    BotaoPulo& segundo = NovoBotaoPulo("Segundo");
    BotaoAnimado& animado = NovoBotaoAnimado();
    game.Step();

    Pressiona(primeiro);
    // Five frames is well inside a hop, which lasts over 30, so the first button still holds the
    // lock for the presses that follow.
    game.Step(5);
    Pressiona(segundo);
    Pressiona(primeiro);
    Pressiona(animado); // the other family has its own lock
    EXPECT_EQ(segundo.eventos, 0);
    EXPECT_EQ(primeiro.eventos, 1);
    EXPECT_EQ(animado.eventos, 1);
    game.AdvanceSeconds(3);
    EXPECT_EQ(primeiro.acoes, 1);
    // A refused press is dropped, not queued: the second button has still not acted although the
    // lock came free during these three seconds.
    EXPECT_EQ(segundo.acoes, 0);
    EXPECT_EQ(animado.acoes, 1);

    // Released by ActionFinishClique: the next press acts.
    Pressiona(segundo);
    game.AdvanceSeconds(3);
    EXPECT_EQ(segundo.acoes, 1);
}

TEST_F(Botoes, WithoutTheHopTheActionFollowsThePressInTheSameStep)
{
    BotaoPulo& botao = NovoBotaoPulo();
    botao.GetTransform().SetLocalPosition({0, 3});
    botao.SemPulo();
    game.Step();
    // No step follows the press, so both counts must already be 1 when the call returns.
    Pressiona(botao);
    EXPECT_EQ(botao.eventos, 1);
    EXPECT_EQ(botao.acoes, 1);
    EXPECT_EQ(botao.GetTransform().LocalPosition(), (engine::Vector2{0, 3}));
}

TEST_F(Botoes, TheLockHoldsUntilTheActionReleasesItOrThePressedButtonGoes)
{
    BotaoPulo& preso = NovoBotaoPulo("Preso");
    preso.liberaTrava = false;
    preso.SemPulo();
    BotaoPulo& outro = NovoBotaoPulo("Outro");
    outro.SemPulo();
    game.Step();

    // The action runs to its end here but leaves the lock set, so the whole family stays blocked
    // after the press.
    Pressiona(preso);
    EXPECT_TRUE(AbstractCliqueBounce::isBloqueado);
    Pressiona(outro);
    EXPECT_EQ(outro.eventos, 0);

    // Deactivating a button that does not hold the lock changes nothing.
    outro.GetGameObject().SetActive(false);
    outro.GetGameObject().SetActive(true);
    EXPECT_TRUE(AbstractCliqueBounce::isBloqueado);

    // The pressed button leaves before releasing: its lock goes with it.
    game.Destroy(preso);
    game.Step();
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    Pressiona(outro);
    EXPECT_EQ(outro.acoes, 1);
}

TEST_F(Botoes, AHopButtonWithoutTheSoundManagerFailsBeforeItsHop)
{
    engine::Destroy(&soundManager);
    // This step carries out the destruction before the new button exists, so its start finds no
    // manager. `soundManager` and `Clique()` must not be used from here on.
    game.Step();
    BotaoPulo& botao = NovoBotaoPulo();
    game.Step();
    engine::LogCapture log;
    Pressiona(botao);
    game.AdvanceSeconds(2);
    EXPECT_EQ(botao.acoes, 0);
    // The lock was taken before the sound step failed, and the action that would release it was
    // never reached.
    EXPECT_TRUE(AbstractCliqueBounce::isBloqueado);
    EXPECT_TRUE(log.Contains("SoundManager"));
}

TEST_F(Botoes, AnAnimatedButtonWaitsForItsAnimationOrItsSound)
{
    struct Caso
    {
        bool animado;
        float espera;
    };
    const float som = engine::AudioClip::Load("sounds/click.ogg")->Length();
    // With a length of 0 the frame count below would be 0 and `Step` would be given -1.
    ASSERT_GT(som, 0);
    // Both rounds share one scene and one lock, so the second button can act only because the
    // first has released it.
    for (auto [animado, espera] : {Caso{true, 0.5f}, Caso{false, som}})
    {
        BotaoAnimado& botao = NovoBotaoAnimado(0.5f);
        botao.SetAnimated(animado);
        game.Step();
        Pressiona(botao);
        EXPECT_EQ(botao.eventos, 1);
        EXPECT_TRUE(botao.GetGameObject().GetComponent<engine::AudioSource>()->IsPlaying());
        EXPECT_EQ(botao.GetGameObject().GetComponent<engine::Animator>()->CurrentState(),
                  animado ? "NoBehaviour" : "Parado");
        // Turns the wait into whole frames. If a step were 1/60 s, 0.5 s would give 30: no action
        // after 29 steps, one after 31. Subtracting 1e-3 stops a rounding error such as 30.00001
        // from becoming 31.
        const int frames = static_cast<int>(std::ceil(espera / engine::Time::FixedStep - 1e-3));
        game.Step(frames - 1);
        EXPECT_EQ(botao.acoes, 0) << animado;
        game.Step(2);
        EXPECT_EQ(botao.acoes, 1) << animado;
    }
}

TEST_F(Botoes, AnAnimatedButtonPlaysItsOwnSoundEvenWhileAllAudioIsPaused)
{
    BotaoAnimado& botao = NovoBotaoAnimado();
    game.Step();
    zunko::PauseAudios::SetPauseAll(true);
    Pressiona(botao);
    EXPECT_TRUE(botao.GetGameObject().GetComponent<engine::AudioSource>()->IsPlaying());

    // The animated button may still be in its press, but the hopping family has its own lock, so
    // this press is accepted and only its sound is held back.
    BotaoPulo& pulo = NovoBotaoPulo();
    game.Step();
    Pressiona(pulo);
    EXPECT_FALSE(Clique().IsPlaying()); // the hop buttons' click goes through the gate
}

TEST_F(Botoes, APressThroughTheScreenReachesAUIButtonAndHopsInPixels)
{
    engine::GameObject& canvas = game.TestScene().CreateObject("Canvas");
    canvas.tag = "MainCanvas";
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& objeto = canvas.CreateChild("Botao");
    // Centres a button of 200 by 100 on the canvas. The pointer position used below, 640 by 360,
    // is the middle of a 1280 by 720 screen.
    objeto.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    objeto.AddComponent<engine::Image>();
    BotaoPulo& botao = objeto.AddComponent<BotaoPulo>();
    game.Step();

    game.PointerDown(640, 360);
    game.Step();
    // Stops the test here if the press missed, since nothing after it would mean anything.
    ASSERT_EQ(botao.eventos, 1);
    EXPECT_TRUE(botao.isCanvas);
    game.PointerUp(640, 360);
    // Releasing the pointer does not cut the hop short: the button is still rising in these frames
    // and acts once at the end.
    game.Step(5);
    EXPECT_GT(botao.GetTransform().LocalPosition().y, 5); // pixels per frame, not world units per second
    game.AdvanceSeconds(5);
    EXPECT_EQ(botao.acoes, 1);
    EXPECT_EQ(botao.GetTransform().LocalPosition(), (engine::Vector2{0, 0}));
}

TEST_F(Botoes, PopUpButtonsActByTheirNames)
{
    engine::GameObject& painel = game.TestScene().CreateObject("PoupUp");
    zunko::PoupUp& popup = painel.AddComponent<zunko::PoupUp>();
    auto botao = [&](const std::string& nome) -> zunko::ItemPoupUp&
    {
        auto& b = painel.CreateChild(nome).AddComponent<zunko::ItemPoupUp>();
        // With no hop, the answer, the log line and the released lock can all be checked straight
        // after the press.
        b.SetAnimaAcao(false);
        return b;
    };
    zunko::ItemPoupUp& sim = botao("Botao_sim");
    zunko::ItemPoupUp& nao = botao("Botao_nao");
    zunko::ItemPoupUp& outro = botao("Botao_talvez");
    zunko::ItemPoupUp& fechar = botao("Botao_fechar");
    game.Step();

    engine::LogCapture log;
    Pressiona(sim);
    EXPECT_TRUE(log.Contains("YESS"));
    EXPECT_EQ(popup.Action(), "YES");
    Pressiona(nao);
    EXPECT_TRUE(log.Contains("NOO"));
    // The final check wants neither answer in the log, so the lines from the first two buttons
    // have to go first.
    log.Clear();
    Pressiona(outro);
    // An unknown name leaves the last answer in place, here "NO" from the press before, and still
    // releases the lock.
    EXPECT_EQ(popup.Action(), "NO");
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    Pressiona(fechar);
    EXPECT_FALSE(painel.ActiveSelf());
    EXPECT_FALSE(log.Contains("YESS") || log.Contains("NOO"));
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}

TEST_F(Botoes, ReadOnlyPopUpHidesItsButtonsWhenValidated)
{
    engine::GameObject& painel = game.TestScene().CreateObject("PoupUp");
    zunko::PoupUp& popup = painel.AddComponent<zunko::PoupUp>();
    popup.botoes[0] = &painel.CreateChild("Botao_sim");
    popup.botoes[1] = &painel.CreateChild("Botao_nao");
    popup.SetIsLeitura(true); // at run time only the flag changes
    EXPECT_TRUE(popup.botoes[0]->ActiveSelf());
    popup.OnValidate();
    EXPECT_FALSE(popup.botoes[0]->ActiveSelf());
    EXPECT_FALSE(popup.botoes[1]->ActiveSelf());
    // An unknown action does not close the panel.
    popup.SetAction("desconhecida");
    EXPECT_TRUE(painel.ActiveSelf());
}

TEST_F(Botoes, MenuButtonsShowAtThePressAndHideBeforeReleasing)
{
    engine::GameObject& menu = game.TestScene().CreateObject("Menu");
    menu.SetActive(false);
    // The builder is used for the sound and animator it puts on the object. The probe is then
    // destroyed and the real menu buttons take its place on those same components.
    BotaoAnimado& base = NovoBotaoAnimado();
    engine::GameObject& objeto = base.GetGameObject();
    engine::Destroy(&base);
    game.Step();
    auto& abrir = objeto.AddComponent<zunko::ClickOpenMenu>();
    auto& fechar = objeto.AddComponent<zunko::ClickCloseMenu>();
    abrir.menu = &menu;
    fechar.menu = &menu;
    game.Step();

    Pressiona(abrir);
    EXPECT_TRUE(menu.ActiveSelf());
    EXPECT_TRUE(ClickBounce::isBloqueado);
    game.AdvanceSeconds(1);
    EXPECT_FALSE(ClickBounce::isBloqueado);

    Pressiona(fechar);
    // Closing is the reverse of opening: the menu is still visible at the press and disappears
    // when the press ends.
    EXPECT_TRUE(menu.ActiveSelf());
    game.AdvanceSeconds(1);
    EXPECT_FALSE(menu.ActiveSelf());
    EXPECT_FALSE(ClickBounce::isBloqueado);
}

TEST_F(Botoes, TheMagazineLinkOpensTheConfiguredAddressAfterReleasingTheLock)
{
    std::vector<std::string> abertos;
    // Starts as true, so the false expected later proves that the launcher ran and saw a free
    // lock.
    bool travadoAoAbrir = true;
    // Records the address instead of opening a browser. The lambda holds references to locals of
    // this test, so the launcher has to be reset before they go out of scope.
    engine::Browser::SetLauncher(
        [&](const std::string& endereco)
        {
            abertos.push_back(endereco);
            travadoAoAbrir = ClickBounce::isBloqueado;
            return true;
        });
    BotaoAnimado& base = NovoBotaoAnimado();
    engine::GameObject& objeto = base.GetGameObject();
    engine::Destroy(&base);
    game.Step();
    auto& link = objeto.AddComponent<zunko::ClickURL>();
    game.Step();

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // press. It is written after the link has started, so the setting is read later than start-up.
    // The address has no scheme, and http is put in front of it.
    std::ofstream(game.DataDir() + "/zunkopet.conf") << "url_revista = revista.tramelo.example/zunko\n";
    Pressiona(link);
    EXPECT_TRUE(abertos.empty()); // only after the animation
    game.AdvanceSeconds(1);
    EXPECT_EQ(abertos, std::vector<std::string>{"http://revista.tramelo.example/zunko"});
    EXPECT_FALSE(travadoAoAbrir);

    // The settings file is outside input: what it holds goes through the browser's own gate.
    std::ofstream(game.DataDir() + "/zunkopet.conf") << "url_revista = revista.example/a b\n";
    engine::LogCapture log;
    Pressiona(link);
    game.AdvanceSeconds(1);
    engine::Browser::SetLauncher(nullptr);
    // The space makes the second address unacceptable, so the launcher is not called and the count
    // stays at 1.
    EXPECT_EQ(abertos.size(), 1u);
    EXPECT_TRUE(log.Contains("recusado"));
    EXPECT_FALSE(ClickBounce::isBloqueado);
}

TEST_F(Botoes, ComicArrowsTurnTheComicCameraAtThePress)
{
    engine::GameObject& objeto = game.TestScene().CreateObject("Camera");
    auto& camera = objeto.AddComponent<zunko::MoveCameraCinematica>();
    // Three stops, with indices 0 to 2. The arrows add their `direcao` to the index: 0 to 1 with
    // the first, back to 0 with the second.
    camera.mapaDoGibi = {{0, 0}, {10, 0}, {20, 0}};
    auto seta = [&](int direcao) -> zunko::CliqueDirecaoCamera&
    {
        auto& b = game.TestScene().CreateObject("Seta").AddComponent<zunko::CliqueDirecaoCamera>();
        b.boing = engine::AudioClip::Load("sounds/boing.ogg");
        b.direcao = direcao;
        return b;
    };
    zunko::CliqueDirecaoCamera& frente = seta(1);
    zunko::CliqueDirecaoCamera& tras = seta(-1);
    game.Step();

    Pressiona(frente);
    EXPECT_EQ(camera.indice, 1); // at the press, before the hop ends
    EXPECT_TRUE(Clique().IsPlaying());
    EXPECT_TRUE(AbstractCliqueBounce::isBloqueado);
    // The hop has to finish and free the lock before the other arrow can be pressed.
    game.AdvanceSeconds(3);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
    Pressiona(tras);
    EXPECT_EQ(camera.indice, 0);
    game.AdvanceSeconds(3);

    // Without a comic camera the arrow only clicks and hops.
    engine::Destroy(&objeto);
    game.Step();
    Pressiona(frente);
    game.AdvanceSeconds(3);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado);
}
