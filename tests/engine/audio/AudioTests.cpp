/*
 * Checks audio clips, sources and the listener against sounds generated for each test, so expected
 * times follow from known lengths. The Audio fixture writes the files, points the assets at them
 * and chooses between a device and the silent fallback; the same expectations then run in both
 * modes, because a source's logical time must not depend on a device. Times are counted in steps
 * of 1/60 s. The device, the listener volume and the asset folder are shared by the whole program,
 * so TearDown puts them back.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using engine::AudioClip;
using engine::AudioSource;
using engine::testing::HeadlessGame;

namespace
{
// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 0x1234
// becomes 34 12.
void Put16(std::ofstream& out, std::uint16_t v)
{
    char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
// Low half first, which with Put16 gives four little-endian bytes: 22050 (0x5622) becomes 22 56 00
// 00.
void Put32(std::ofstream& out, std::uint32_t v)
{
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

/// A 16-bit PCM WAV of a sine tone, written by hand so the test depends on nothing but the file format.
void WriteTone(const std::string& file, float seconds, int rate, int channels)
{
    // Rounded, so that a product falling just below a whole number does not lose a frame.
    auto frames = static_cast<std::uint32_t>(std::lround(seconds * static_cast<float>(rate)));
    // Two bytes per sample: 0.5 s of mono at 22050 Hz is 11025 frames and 22050 bytes.
    std::uint32_t bytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    // Size of the format fields that follow, up to the bits per sample; a reader uses it to find
    // the next chunk.
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 44100 Hz in stereo gives 176400 and 4.
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    // Writes the same 440 Hz sample to each channel of a frame. The peak of 8000 stays well inside
    // the 16-bit range, so the cast cannot overflow.
    for (std::uint32_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            Put16(out, static_cast<std::uint16_t>(
                           static_cast<std::int16_t>(8000 * std::sin(6.2831853 * 440.0 * f / rate))));
}

/// An Ogg Vorbis sine tone, the format the game's own sounds ship in.
void WriteOggTone(const std::string& path, float seconds, int rate, int channels)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // ASSERT_NE leaves only this function, and needs it to return void; the caller goes on.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    // Channels are interleaved: sample c of frame f sits at f * channels + c.
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                0.25f * static_cast<float>(std::sin(6.2831853 * 440.0 * static_cast<double>(f) / rate));
    // sf_writef_float counts frames, not single samples, so stereo does not double the expected
    // number.
    EXPECT_EQ(sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames)),
              static_cast<sf_count_t>(frames));
    // Closing also writes out what the encoder still holds, so it must come before anything loads
    // the file.
    sf_close(file);
}

// Read through GetParam: SetUp uses it to force the silent fallback, and tests to expect a buffer
// or an open device.
enum class Modo
{
    DISPOSITIVO, // the real device (the null backend under ALSOFT_DRIVERS=null)
    SILENCIO     // no device: the fallback
};

/// Sounds in a fresh asset folder; every test runs with a device and without one.
class Audio : public ::testing::TestWithParam<Modo>
{
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset. mkdtemp replaces the X characters in place, so it needs
        // this writable string, and `folder` is copied from it only afterwards.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zunko-audio-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::create_directories(folder + "/sounds");
        WriteTone(folder + "/sounds/bip.wav", 0.5f, 22050, 1);
        WriteTone(folder + "/sounds/musica.wav", 1.0f, 44100, 2);
        WriteTone(folder + "/sounds/click.wav", 0.2f, 22050, 1);
        WriteOggTone(folder + "/sounds/latido.ogg", 0.75f, 44100, 2);
        WriteOggTone(folder + "/sounds/ambiente.ogg", 6.0f, 22050, 1); // long: streamed
        // Has to come before the first AudioClip::Load of a test, since the clips are named
        // relative to this folder.
        engine::Assets::SetFolder(folder);
        engine::AudioDevice::ForceSilentForTesting(GetParam() == Modo::SILENCIO);
        log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override
    {
        // Runs after the test's own HeadlessGame is gone, so OpenAL errors logged while its
        // sources were destroyed also fail the test.
        for (const auto& line : log->Lines())
            EXPECT_EQ(line.find("OpenAL:"), std::string::npos) << line; // errors and exhausted sources
        log.reset();
        engine::AudioDevice::ForceSilentForTesting(false);
        engine::AudioListener::SetVolume(1);
        engine::Assets::SetFolder("");
        std::error_code ec;
        // The overload with an error code does not throw, so leftovers on disk cannot fail a test.
        std::filesystem::remove_all(folder, ec);
    }

    /// Steps until the source stops; the number of frames it took.
    static int FramesUntilSilent(HeadlessGame& game, const AudioSource& source)
    {
        int frames = 0;
        // The limit ends the loop for a source that never stops; the 1000 returned then fails the
        // caller's comparison.
        while (source.IsPlaying() && frames < 1000)
        {
            game.Step();
            ++frames;
        }
        return frames;
    }

    std::string folder;
    // Held by pointer so that capturing starts at the end of SetUp and stops within TearDown.
    std::unique_ptr<engine::LogCapture> log;
};

// Gives the suffix of each test's name, where GoogleTest allows only letters, digits and
// underscores.
std::string Nome(const ::testing::TestParamInfo<Modo>& info)
{
    return info.param == Modo::DISPOSITIVO ? "Dispositivo" : "Silencio";
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Modos, Audio, ::testing::Values(Modo::DISPOSITIVO, Modo::SILENCIO), Nome);

TEST_P(Audio, ClipsLoadOnceWithTheirLengthAndMissingOnesAreEmpty)
{
    auto bip = AudioClip::Load("sounds/bip.wav");
    EXPECT_NEAR(bip->Length(), 0.5f, 1e-4);
    EXPECT_EQ(bip->Channels(), 1);
    EXPECT_EQ(bip->Frequency(), 22050);
    auto musica = AudioClip::Load("sounds/musica.wav");
    EXPECT_NEAR(musica->Length(), 1.0f, 1e-4);
    EXPECT_EQ(musica->Channels(), 2);
    // Compares the pointers: a second load must return the same clip object, not an equal one.
    EXPECT_EQ(AudioClip::Load("sounds/bip.wav"), bip) << "cached per asset";
    auto latido = AudioClip::Load("sounds/latido.ogg");
    EXPECT_NEAR(latido->Length(), 0.75f, 1e-4);
    EXPECT_EQ(latido->Channels(), 2);
    EXPECT_EQ(latido->Frequency(), 44100);
    EXPECT_EQ(latido->Buffer() != 0, GetParam() == Modo::DISPOSITIVO) << "uploaded where there is sound";

    // A missing file still gives a clip that can be used: empty, of length 0 and named in the log.
    // A source playing it simply does not start.
    auto nada = AudioClip::Load("sounds/nao_existe.wav");
    EXPECT_TRUE(nada->IsEmpty());
    EXPECT_FLOAT_EQ(nada->Length(), 0);
    EXPECT_TRUE(log->Contains("sounds/nao_existe.wav"));

    HeadlessGame game;
    auto& source = game.Spawn<AudioSource>();
    source.clip = nada;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    if (GetParam() == Modo::DISPOSITIVO)
    {
        const char* drivers = std::getenv("ALSOFT_DRIVERS");
        // Checked only with the null backend, which opens on any machine; with other drivers,
        // having a device depends on the hardware. The test program's main selects null unless the
        // variable is already set.
        if (drivers && std::string(drivers) == "null")
        {
            EXPECT_TRUE(engine::AudioDevice::IsOpen()) << "the null backend is a real device";
        }
    }
    else
    {
        EXPECT_FALSE(engine::AudioDevice::IsOpen());
    }
}

TEST_P(Audio, PlayStopAndAClipThatEndsStopsPlaying)
{
    HeadlessGame game;
    auto& source = game.Spawn<AudioSource>();
    source.clip = AudioClip::Load("sounds/bip.wav");
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Six steps are 0.1 s.
    game.Step(6);
    EXPECT_NEAR(source.GetTime(), 0.1f, 1e-4);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.GetTime(), 0);

    source.Play();
    // Stop rewound the source, so the whole clip plays: 0.5 * 60 = 30 frames. Without the rewind
    // it would be 24.
    EXPECT_EQ(FramesUntilSilent(game, source), 30) << "0.5 s of clip";

    // Pitch 2 plays it in half the time; the time scale does not matter to sound.
    engine::Time::SetTimeScale(0);
    source.pitch = 2;
    source.Play();
    // The time scale is 0 here, so a source that followed game time would never end and would
    // reach the limit of 1000.
    EXPECT_EQ(FramesUntilSilent(game, source), 15);
    engine::Time::SetTimeScale(1);

    source.pitch = 1;
    source.loop = true;
    source.Play();
    // Four rounds of 0.5 s and 0.1 s of the fifth.
    game.AdvanceSeconds(2.1);
    EXPECT_TRUE(source.IsPlaying()) << "a looping clip goes on";
    EXPECT_NEAR(source.GetTime(), 0.1f, 1e-3);
}

TEST_P(Audio, PauseHoldsThePositionAndOneShotsLeaveTheClipAlone)
{
    HeadlessGame game;
    auto& source = game.Spawn<AudioSource>();
    auto bip = AudioClip::Load("sounds/bip.wav");
    auto click = AudioClip::Load("sounds/click.wav");
    source.clip = bip;
    source.Play();
    game.Step(12);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // A full second, twice the clip's length, so a pause that let time run would be plain to see.
    game.Step(60);
    EXPECT_NEAR(source.GetTime(), 0.2f, 1e-4);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // The 12 frames before the pause leave 0.3 s of the clip, or 18 frames.
    EXPECT_EQ(FramesUntilSilent(game, source), 18);

    // The one-shot starts once the clip has ended, so the frames counted are its own; IsPlaying
    // covers it although `clip` still holds the other sound.
    source.PlayOneShot(click, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.clip, bip);
    EXPECT_EQ(FramesUntilSilent(game, source), 12) << "0.2 s of click";

    // The application going to the background holds the logical state as it was.
    source.Play();
    // IsPlaying stays true in the background, unlike after the source's own Pause; the six steps
    // after Resume must then give exactly 0.1 s.
    game.Pause();
    EXPECT_TRUE(source.IsPlaying());
    game.Resume();
    game.Step(6);
    EXPECT_NEAR(source.GetTime(), 0.1f, 1e-4);
}

TEST_P(Audio, FourChannelsOnOneObjectAreIndependent)
{
    HeadlessGame game;
    auto& first = game.Spawn<AudioSource>();
    engine::GameObject& manager = first.GetGameObject();
    for (int i = 0; i < 3; ++i)
        manager.AddComponent<AudioSource>();
    auto canais = manager.GetComponents<AudioSource>();
    // Stops the test here on a wrong count, because the lines below index up to 3.
    ASSERT_EQ(canais.size(), 4u);
    canais[0]->clip = AudioClip::Load("sounds/musica.wav");
    canais[0]->loop = true;
    canais[1]->clip = AudioClip::Load("sounds/click.wav");
    canais[3]->clip = AudioClip::Load("sounds/bip.wav");
    canais[3]->volume = 0.3f;
    for (auto* c : canais)
        c->Play();
    EXPECT_FALSE(canais[2]->IsPlaying()) << "no clip, no sound";
    // At this point the 0.2 s click is over, the 0.5 s clip still has 0.2 s to go and the music
    // loops.
    game.Step(18); // 0.3 s: the click has ended
    EXPECT_TRUE(canais[0]->IsPlaying());
    EXPECT_FALSE(canais[1]->IsPlaying());
    EXPECT_TRUE(canais[3]->IsPlaying());

    // Pause all, resume only the first: the others wait until something plays on them again.
    for (auto* c : canais)
        c->Pause();
    canais[0]->UnPause();
    // Another 0.1 s passes for the first channel, while the fourth must stay at the 0.3 s where it
    // was paused.
    game.Step(6);
    EXPECT_TRUE(canais[0]->IsPlaying());
    EXPECT_FALSE(canais[3]->IsPlaying());
    EXPECT_NEAR(canais[3]->GetTime(), 0.3f, 1e-4);
    // Playing on one channel must wake neither the others nor change their volume.
    canais[1]->Play();
    EXPECT_TRUE(canais[1]->IsPlaying());
    EXPECT_FLOAT_EQ(canais[3]->volume, 0.3f);
}

TEST_P(Audio, ALongLoopIsStreamedAndKeepsTheSameLogicalTimeAsAShortOne)
{
    auto ambiente = AudioClip::Load("sounds/ambiente.ogg");
    ASSERT_TRUE(ambiente->IsStreamed());
    EXPECT_FALSE(AudioClip::Load("sounds/latido.ogg")->IsStreamed()) << "effects stay decoded whole";
    EXPECT_EQ(ambiente->Buffer(), 0u) << "never decoded whole";
    HeadlessGame game;
    // Each source is destroyed while its stream is still playing; handles that were not given back
    // would add up and show as an OpenAL error in the log.
    for (int i = 0; i < 100; ++i) // each play's buffers and file go back
    {
        auto& s = game.Spawn<AudioSource>();
        s.clip = ambiente;
        s.Play();
        game.Step();
        game.Destroy(s);
    }
    auto& source = game.Spawn<AudioSource>();
    source.clip = ambiente;
    source.loop = true;
    source.Play();
    // 6.5 s on a 6 s loop is one full round and 0.5 s.
    game.AdvanceSeconds(6.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.5f, 1e-3) << "round the loop";
    source.SetTime(5.9f);
    source.Pause();
    // Moves the position while paused: UnPause must go on from 2, not from the 5.9 where it was
    // paused, and six frames then give 2.1.
    source.SetTime(2);
    source.UnPause();
    game.Step(6);
    EXPECT_NEAR(source.GetTime(), 2.1f, 1e-3);
    // The clip swapped for a short one on the same source, and back, then played out without the loop.
    source.clip = AudioClip::Load("sounds/bip.wav");
    source.loop = false;
    source.Play();
    EXPECT_EQ(FramesUntilSilent(game, source), 30);
    source.clip = ambiente;
    // Set before Play, which must start from there: 6 - 5.5 leaves 0.5 s, or 30 frames.
    source.SetTime(5.5f);
    source.Play();
    EXPECT_EQ(FramesUntilSilent(game, source), 30);
    engine::AudioDevice::Close(); // a stream of a closed device is remade at the next play
    source.Play();
    game.Step(3);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_P(Audio, ListenerVolumeRoundTripsAndClamps)
{
    // Pairs of the value set and the value expected back: those from 0 to 1 are kept, -2 becomes 0
    // and 3 becomes 1.
    for (auto [set, got] : {std::pair{0.0f, 0.0f}, {0.4f, 0.4f}, {1.0f, 1.0f}, {-2.0f, 0.0f}, {3.0f, 1.0f}})
    {
        engine::AudioListener::SetVolume(set);
        EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), got) << set;
    }
}

TEST_P(Audio, DestroyedSourcesAndAClosedDeviceLeaveNothingBehind)
{
    HeadlessGame game;
    auto bip = AudioClip::Load("sounds/bip.wav");
    for (int i = 0; i < 300; ++i) // more than the mixer's sources: each must give its own back
    {
        auto& s = game.Spawn<AudioSource>();
        s.clip = bip;
        s.Play();
        game.Destroy(s);
        game.Step();
    }
    auto& source = game.Spawn<AudioSource>();
    source.clip = bip;
    source.Play();
    game.Step(3);
    engine::AudioDevice::Close(); // sources and clips outlive the device and upload again
    // Closing the device does not change the logical state, so the source still counts as playing.
    EXPECT_TRUE(source.IsPlaying());
    source.Play();
    // Playing again starts from the beginning: 30 frames, not the 27 that were left.
    EXPECT_EQ(FramesUntilSilent(game, source), 30);
}

// Outside the fixture, so it forces the silent mode and restores the shared settings itself.
TEST(AudioSilent, FallbackIsLoggedOnce)
{
    engine::LogCapture log;
    engine::AudioDevice::ForceSilentForTesting(true);
    {
        // The inner block destroys the game before the log is read, so messages from its shutdown
        // are counted too.
        HeadlessGame game;
        auto& source = game.Spawn<AudioSource>();
        source.clip = AudioClip::Load("sounds/ausente.wav");
        // Play, SetVolume and Open may each find that there is no device, yet the log must mention
        // it once. The missing clip logs a line of its own, which the filter below leaves out.
        source.Play();
        engine::AudioListener::SetVolume(0.5f);
        EXPECT_FALSE(engine::AudioDevice::Open());
        EXPECT_FALSE(source.IsPlaying());
    }
    auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l)
                            { return l.find("dispositivo de áudio") != std::string::npos; }),
              1);
    engine::AudioDevice::ForceSilentForTesting(false);
    engine::AudioListener::SetVolume(1);
}
