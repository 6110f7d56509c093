/*
 * Builds audio, mute, pause and quit components in a headless game and checks them through
 * simulated frames. A typical test creates objects with the fixture's builders, runs one `Step` so
 * the components start, calls a handler directly and reads the result, advancing time first where
 * the effect comes late. Much of the checked state is static and outlives one object: listener
 * volume, time scale, the pause-all flag and the button locks. The fixture puts volume and time
 * scale back to 1 around each test.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/ui/AbstractCliqueBounce.h"
#include "game/ui/ApplicationQuit.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ClickBounce.h"
#include "game/ui/MuteAudios.h"
#include "game/ui/PauseAudios.h"
#include "game/ui/PauseGame.h"
#include "game/ui/PitchRandom.h"
#include "game/ui/PlayAudioAnimator.h"
#include "game/ui/Util.h"

#include <gtest/gtest.h>

#include <memory>

using engine::testing::HeadlessGame;
using zunko::AudioManager;
using zunko::PauseAudios;

namespace
{
struct ControleDeAudio : ::testing::Test
{
    HeadlessGame game;

    void SetUp() override { Limpa(); }
    void TearDown() override { Limpa(); }
    // Volume and time scale are static engine state. The game-pause test ends with a time scale of
    // 0, so without this reset a later test in the same process could start with time stopped.
    static void Limpa()
    {
        engine::AudioListener::SetVolume(1);
        engine::Time::SetTimeScale(1);
    }

    /// The sound manager with a looping sound on every channel.
    engine::GameObject& NovoSoundManager()
    {
        engine::GameObject& objeto = game.TestScene().CreateObject("Audios");
        // Four sources give channels 0 to 3. Channel 3 has to exist because `AudioPlay()` is
        // expected to return it.
        for (int i = 0; i < 4; ++i)
        {
            auto& canal = objeto.AddComponent<engine::AudioSource>();
            canal.clip = engine::AudioClip::Load("sounds/chuveiro.ogg");
            // A looping channel cannot run out during the stepped frames, so the playing and
            // paused checks do not depend on the clip's length.
            canal.loop = true;
        }
        objeto.AddComponent<AudioManager>();
        return objeto;
    }
    static engine::AudioSource& Canal(engine::GameObject& manager, int i)
    {
        return AudioManager::Canal(manager, i);
    }

    zunko::MuteAudios& NovoBotaoMute()
    {
        engine::GameObject& objeto = game.TestScene().CreateObject("Mute");
        objeto.AddComponent<engine::AudioSource>().clip = engine::AudioClip::Load("sounds/click.ogg");
        // The 0.25 s press state is shorter than the 0.5 s the mute test advances, so the press is
        // over when its results are read.
        objeto.AddComponent<engine::Animator>().AddState(
            "NoBehaviour", std::make_shared<engine::AnimationClip>("NoBehaviour", 0.25f));
        auto& mute = objeto.AddComponent<zunko::MuteAudios>();
        mute.icone = &objeto.CreateChild("Icone").AddComponent<engine::Image>();
        mute.iconeOn = "art/ui/som_on.svg";
        mute.iconeOff = "art/ui/som_off.svg";
        return mute;
    }

    PauseAudios& NovoBotaoPause()
    {
        engine::GameObject& objeto = game.TestScene().CreateObject("Pause");
        // Unlike `mute.icone`, this image is not assigned to a field, so the button has to reach
        // it through its own object.
        objeto.CreateChild("icone").AddComponent<engine::Image>();
        auto& pause = objeto.AddComponent<PauseAudios>();
        pause.iconeOn = "art/ui/pause_on.svg";
        pause.iconeOff = "art/ui/pause_off.svg";
        pause.boing = engine::AudioClip::Load("sounds/boing.ogg");
        // Without the hop a press runs to its end inside `Pressiona`, which is why the pause test
        // checks icons and channels with no step in between.
        pause.SetAnimaAcao(false);
        return pause;
    }
    // The child's name is a parameter because the mute button's image is "Icone" and the pause
    // button's is "icone". The child and its `Image` must exist, since both results are
    // dereferenced unchecked.
    static const std::string& Icone(engine::Component& botao, const std::string& filho)
    {
        return botao.GetGameObject().Find(filho)->GetComponent<engine::Image>()->sprite;
    }
    // Calls the handler directly, so a test needs no camera, canvas or pointer position to press a
    // button.
    static void Pressiona(engine::Component& botao) { botao.OnPointerDown(engine::PointerEventData{}); }
};
} // namespace

TEST_F(ControleDeAudio, TheSoundManagerNamesItselfAndTakesChannelThreeForVoices)
{
    engine::GameObject& manager = NovoSoundManager();
    // The object was created as "Audios" and no frame has run yet, so the renaming happens when
    // the component is added.
    EXPECT_EQ(manager.name, "SoundManager");
    EXPECT_EQ(engine::GameObject::FindObject("SoundManager"), &manager);
    game.Step();
    EXPECT_EQ(manager.GetComponent<AudioManager>()->AudioPlay(), &Canal(manager, 3));

    auto& audioManager = *manager.GetComponent<AudioManager>();
    for (const char* nome : {"Card_Nuvela", "Card_Tavo", "Card_Tavo_2"})
        audioManager.listPersonagens.emplace_back(&game.TestScene().CreateObject(nome));
    // "Tavo" occurs in entries 1 and 2, and the lower index is expected. A result of 0 can mean
    // the first entry or no match, so a caller cannot tell those apart.
    EXPECT_EQ(audioManager.GetIndex("Tavo"), 1);
    EXPECT_EQ(audioManager.GetIndex("Nuvela"), 0);
    EXPECT_EQ(audioManager.GetIndex("nuvela"), 0); // no match: the first
    EXPECT_EQ(audioManager.GetIndex("Bimo"), 0);
}

TEST_F(ControleDeAudio, MuteIsRememberedAndRestoredOnTheNextRun)
{
    zunko::MuteAudios& mute = NovoBotaoMute();
    EXPECT_EQ(zunko::Hub::MuteAudios().Get(), &mute);
    game.Step();
    EXPECT_FALSE(mute.IsMuted());
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 1);

    // A press while sound is on: its own click is heard, then everything goes silent and it is saved.
    Pressiona(mute);
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 1);
    EXPECT_TRUE(mute.GetGameObject().GetComponent<engine::AudioSource>()->IsPlaying());
    game.AdvanceSeconds(0.5);
    EXPECT_TRUE(mute.IsMuted());
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 0);
    EXPECT_EQ(Icone(mute, "Icone"), "art/ui/som_off.svg");
    // The saved flag is true for muted and false for audible.
    EXPECT_TRUE(zunko::DataBase::GetAudioState());
    // The lock must be free again here, or the next press in this button family would be ignored.
    EXPECT_FALSE(zunko::ClickBounce::isBloqueado);

    // A new run starts muted from the button's first frame.
    engine::AudioListener::SetVolume(1);
    // The volume was raised to 1 just before this restart because the static value would still be
    // 0 from the press. The silence checked below can therefore come only from the saved state.
    game.Restart(60);
    zunko::MuteAudios& outro = NovoBotaoMute();
    game.Step();
    EXPECT_TRUE(outro.IsMuted());
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 0);
    EXPECT_EQ(Icone(outro, "Icone"), "art/ui/som_off.svg");

    // Pressing again: sound comes back at once, stays on after the press, and that is saved too.
    Pressiona(outro);
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 1);
    // Unmuting is already saved here, before any time has passed, whereas the results of muting
    // are read only after the press has ended.
    EXPECT_FALSE(zunko::DataBase::GetAudioState());
    game.AdvanceSeconds(0.5);
    EXPECT_FALSE(outro.IsMuted());
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 1);
    EXPECT_EQ(Icone(outro, "Icone"), "art/ui/som_on.svg");
    game.Restart(60);
    EXPECT_FALSE(zunko::DataBase::GetAudioState());
}

TEST_F(ControleDeAudio, PauseAllPausesEveryChannelAndOnlyChannelZeroResumes)
{
    engine::GameObject& manager = NovoSoundManager();
    PauseAudios& pause = NovoBotaoPause();
    for (int i = 0; i < 4; ++i)
        Canal(manager, i).Play();
    game.Step();
    EXPECT_EQ(Icone(pause, "icone"), "art/ui/pause_on.svg");

    Pressiona(pause);
    EXPECT_TRUE(PauseAudios::PauseAll());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Canal(manager, i).IsPaused()) << i;
    EXPECT_EQ(Icone(pause, "icone"), "art/ui/pause_off.svg");
    // The second press on this same button below depends on the lock being free already.
    EXPECT_FALSE(zunko::AbstractCliqueBounce::isBloqueado);

    // The gate is shut: nothing starts, the button's own click included.
    engine::AudioSource& efeito = game.TestScene().CreateObject("Efeito").AddComponent<engine::AudioSource>();
    efeito.clip = engine::AudioClip::Load("sounds/moeda.ogg");
    // `Util::PlayAudioSource` respects the pause-all flag, so the source stays silent although it
    // has a clip and was never paused itself.
    zunko::Util::PlayAudioSource(efeito);
    EXPECT_FALSE(efeito.IsPlaying());
    Pressiona(pause); // resumes; the click was chosen while still paused, so it stays silent
    EXPECT_FALSE(PauseAudios::PauseAll());
    EXPECT_TRUE(Canal(manager, 0).IsPlaying());
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(Canal(manager, i).IsPaused()) << i;
    EXPECT_EQ(Icone(pause, "icone"), "art/ui/pause_on.svg");

    // The gate is open again: a click on channel 1 starts normally.
    zunko::Util::PlayAudioSource(Canal(manager, 1));
    EXPECT_TRUE(Canal(manager, 1).IsPlaying());
}

TEST_F(ControleDeAudio, GamePauseStopsTimeAndSoundAndTwiceRestoresBoth)
{
    engine::GameObject& manager = NovoSoundManager();
    PauseAudios& botao = NovoBotaoPause();
    auto& pauseGame = botao.GetGameObject().AddComponent<zunko::PauseGame>();
    // Channel 0 is used because it is the one that resumes when the pause is lifted.
    Canal(manager, 0).Play();
    game.Step();

    // A toggle that takes effect inside the call: the time scale goes from 1 to 0 here and back to
    // 1 on the second call, with no frame between.
    pauseGame.PauseOrStart();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(PauseAudios::PauseAll());
    EXPECT_TRUE(Canal(manager, 0).IsPaused());
    pauseGame.PauseOrStart();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(Canal(manager, 0).IsPlaying());

    // Setting the flag applies at the next frame.
    pauseGame.SetIsPaused(true);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    game.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(Canal(manager, 0).IsPaused());
}

TEST_F(ControleDeAudio, TheBackKeyQuits)
{
    game.Spawn<zunko::ApplicationQuit>();
    game.Step();
    // Another key goes first, to show that quitting depends on which key is pressed. Each key is
    // followed by a step, so the component gets a frame in which to see it.
    game.KeyDown("Space");
    game.Step();
    EXPECT_FALSE(game.GetEngine().QuitRequested());
    game.KeyDown("Escape");
    game.Step();
    EXPECT_TRUE(game.GetEngine().QuitRequested());
}

TEST_F(ControleDeAudio, SmallAudioComponents)
{
    engine::GameObject& objeto = game.TestScene().CreateObject("Efeitos");
    objeto.AddComponent<engine::AudioSource>();
    // Two sources keep the checks apart: the pitch is read from this one, while
    // `PlayAudioAnimator` is checked on the first.
    auto& segundo = objeto.AddComponent<engine::AudioSource>();
    objeto.AddComponent<zunko::PitchRandom>();
    auto& animado = objeto.AddComponent<zunko::PlayAudioAnimator>();
    game.Step();
    EXPECT_GE(segundo.pitch, 0.8f);
    EXPECT_LE(segundo.pitch, 2.0f);
    // 1.0 lies inside the range from 0.8 to 2.0, so the two range checks alone would not show that
    // a pitch was drawn.
    EXPECT_NE(segundo.pitch, 1.0f);

    auto clip = engine::AudioClip::Load("sounds/moeda.ogg");
    animado.PlayAudio(clip);
    auto& primeiro = *objeto.GetComponent<engine::AudioSource>();
    EXPECT_EQ(primeiro.clip, clip);
    EXPECT_TRUE(primeiro.IsPlaying());
    animado.PauseAudio();
    EXPECT_TRUE(primeiro.IsPaused());

    // Raises the flag directly, with no pause button or sound manager in the scene. The refusal
    // below therefore depends on the flag alone.
    PauseAudios::SetPauseAll(true);
    primeiro.Stop();
    animado.PlayAudio(clip);
    EXPECT_FALSE(primeiro.IsPlaying());
}

TEST_F(ControleDeAudio, CopiesPlayOnTheirOwnObjects)
{
    engine::GameObject& modelo = game.TestScene().CreateObject("Efeito");
    auto& fonteModelo = modelo.AddComponent<engine::AudioSource>();
    modelo.AddComponent<zunko::PlayAudioAnimator>();
    game.Step();
    // The model has already had its first frame, so a reference it found then could be carried
    // into the copy. The checks below show that the copy plays on its own source and leaves the
    // model's clip unset.
    engine::GameObject& copia = engine::Instantiate(modelo);
    game.Step();
    auto clip = engine::AudioClip::Load("sounds/moeda.ogg");
    copia.GetComponent<zunko::PlayAudioAnimator>()->PlayAudio(clip);
    EXPECT_TRUE(copia.GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_FALSE(fonteModelo.IsPlaying());
    EXPECT_EQ(fonteModelo.clip, nullptr);

    // A copied sound manager keeps pointing at its own character objects.
    engine::GameObject& manager = NovoSoundManager();
    auto& audioManager = *manager.GetComponent<AudioManager>();
    // The characters are children of the manager, so copying it copies them too and gives each
    // reference a counterpart inside the new tree.
    audioManager.listPersonagens.emplace_back(&manager.CreateChild("Card_Tavo"));
    audioManager.calhambu = &manager.CreateChild("Calhambu");
    game.Step();
    engine::GameObject& outro = engine::Instantiate(manager);
    game.Step();
    auto& copiaManager = *outro.GetComponent<AudioManager>();
    EXPECT_EQ(copiaManager.listPersonagens[0].Get(), outro.Find("Card_Tavo"));
    EXPECT_EQ(copiaManager.calhambu.Get(), outro.Find("Calhambu"));
    EXPECT_EQ(copiaManager.AudioPlay(), &Canal(outro, 3));
}
