// Checks the synthesised sound files the build puts next to the game: format, level, clean ends and
// seamless loops. The list of sounds and their kinds comes from the synthesiser's sounds.tsv.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct Sound
{
    std::string name;
    bool loop = false;
    double seconds = 0;
};

struct Wav
{
    int channels = 0;
    int rate = 0;
    int format = 0;
    std::vector<std::int16_t> samples;
};

std::filesystem::path SoundDir()
{
    return std::filesystem::path(ZUNKO_TEST_BINARY_DIR) / "assets" / "sounds";
}

std::vector<Sound> Manifest()
{
    std::vector<Sound> sounds;
    std::ifstream in(SoundDir() / "sounds.tsv");
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Sound sound;
        std::string kind, seconds;
        std::getline(fields, sound.name, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, seconds, '\t');
        sound.loop = kind == "loop";
        sound.seconds = std::stod(seconds);
        sounds.push_back(sound);
    }
    return sounds;
}

/// Reads a sound file through libsndfile as the game does; an empty result when it cannot be read.
Wav ReadSound(const std::filesystem::path& path)
{
    Wav wav;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return wav;
    wav.format = info.format;
    wav.channels = info.channels;
    wav.rate = info.samplerate;
    wav.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_short(file, wav.samples.data(), info.frames);
    wav.samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) *
                       static_cast<std::size_t>(info.channels));
    sf_close(file);
    return wav;
}

double Db(double gain)
{
    return 20 * std::log10(std::max(gain, 1e-9));
}

int PeakOf(const std::vector<std::int16_t>& s)
{
    int peak = 0;
    for (std::int16_t x : s)
        peak = std::max(peak, std::abs(static_cast<int>(x)));
    return peak;
}

class SoundAssets : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sounds = Manifest();
        for (const Sound& sound : sounds)
            wavs.push_back(ReadSound(SoundDir() / (sound.name + ".ogg")));
    }
    static void TearDownTestSuite()
    {
        sounds.clear();
        wavs.clear();
    }
    void SetUp() override { ASSERT_FALSE(sounds.empty()) << "no sounds.tsv in " << SoundDir(); }

    /// The manifest's sounds and their files, read once for all the tests.
    static std::vector<Sound> sounds;
    static std::vector<Wav> wavs;
};

std::vector<Sound> SoundAssets::sounds;
std::vector<Wav> SoundAssets::wavs;

TEST_F(SoundAssets, AreMonoOggVorbisAt44kWithSnakeCaseNamesAndTheListedLength)
{
    for (std::size_t i = 0; i < sounds.size(); ++i)
    {
        const Sound& sound = sounds[i];
        SCOPED_TRACE(sound.name);
        EXPECT_TRUE(std::all_of(sound.name.begin(), sound.name.end(),
                                [](char c)
                                { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }));
        const Wav& wav = wavs[i];
        EXPECT_EQ(wav.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_NEAR(static_cast<double>(wav.samples.size()) / 44100, sound.seconds, 0.001);
        EXPECT_GT(wav.samples.size(), 441u) << "shorter than 10 ms";
    }
}

TEST_F(SoundAssets, NeverClipAndSitAtTheirLevels)
{
    // Effects are levelled by loudness (the sound build checks the band) and peak under -1 dBFS; loops play
    // under everything else, so they stay quieter.
    for (std::size_t i = 0; i < sounds.size(); ++i)
    {
        const Sound& sound = sounds[i];
        SCOPED_TRACE(sound.name);
        const Wav& wav = wavs[i];
        const int peak = PeakOf(wav.samples);
        EXPECT_LT(peak, 32767) << "clipped";
        const double peakDb = Db(peak / 32768.0);
        if (sound.loop)
        {
            EXPECT_LE(peakDb, -5.5);
            EXPECT_GE(peakDb, -20.0) << "nearly silent";
        }
        else
        {
            EXPECT_LE(peakDb, -1.0);
            EXPECT_GE(peakDb, -16.0) << "nearly silent";
        }
    }
}

TEST_F(SoundAssets, OneShotsStartAndEndInSilence)
{
    // A sound that starts or stops on a non-zero sample clicks.
    for (std::size_t i = 0; i < sounds.size(); ++i)
    {
        const Sound& sound = sounds[i];
        if (sound.loop)
            continue;
        SCOPED_TRACE(sound.name);
        const Wav& wav = wavs[i];
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_LE(std::abs(wav.samples.front()), 16);
        EXPECT_LE(std::abs(wav.samples.back()), 16);
    }
}

TEST_F(SoundAssets, LoopsJoinEndToStartWithoutAStep)
{
    // At the loop point the wave must move no more than it does around it: a seam shows up as a jump far
    // larger than the neighbouring sample-to-sample steps.
    for (std::size_t i = 0; i < sounds.size(); ++i)
    {
        const Sound& sound = sounds[i];
        if (!sound.loop)
            continue;
        SCOPED_TRACE(sound.name);
        const std::vector<std::int16_t>& s = wavs[i].samples;
        ASSERT_GT(s.size(), 4410u);
        const std::size_t n = s.size();
        const std::size_t window = 441; // 10 ms either side
        int largestStep = 0;
        for (std::size_t k = 1; k < window; ++k)
        {
            largestStep = std::max(largestStep, std::abs(s[k] - s[k - 1]));
            largestStep = std::max(largestStep, std::abs(s[n - k] - s[n - k - 1]));
        }
        const int seam = std::abs(s[0] - s[n - 1]);
        EXPECT_LE(seam, std::max(32, largestStep * 3 / 2)) << "largest step nearby " << largestStep;
    }
}

} // namespace
