// Checks the synthesised sound files the build puts next to the game: format, level, clean ends and
// seamless loops. The list of sounds and their kinds comes from the synthesiser's sounds.tsv.

#include <gtest/gtest.h>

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
    int bits = 0;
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

std::uint32_t U32(const std::string& b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

/// Reads a RIFF WAVE file, walking its chunks; an empty result on anything malformed.
Wav ReadWav(const std::filesystem::path& path)
{
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(path, error);
    Wav wav;
    if (error)
        return wav;
    std::string b(static_cast<std::size_t>(fileSize), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(b.data(), static_cast<std::streamsize>(b.size()));
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return wav;
    std::size_t at = 12;
    while (at + 8 <= b.size())
    {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size())
            return Wav{};
        if (id == "fmt " && size >= 16)
        {
            wav.format = U16(b, body);
            wav.channels = U16(b, body + 2);
            wav.rate = static_cast<int>(U32(b, body + 4));
            wav.bits = U16(b, body + 14);
        }
        else if (id == "data")
        {
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(U16(b, body + 2 * i));
        }
        at = body + size + (size & 1);
    }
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
            wavs.push_back(ReadWav(SoundDir() / (sound.name + ".wav")));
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

TEST_F(SoundAssets, AreMono16BitPcmAt44kWithSnakeCaseNamesAndTheListedLength)
{
    for (std::size_t i = 0; i < sounds.size(); ++i)
    {
        const Sound& sound = sounds[i];
        SCOPED_TRACE(sound.name);
        EXPECT_TRUE(std::all_of(sound.name.begin(), sound.name.end(),
                                [](char c)
                                { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }));
        const Wav& wav = wavs[i];
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_NEAR(static_cast<double>(wav.samples.size()) / 44100, sound.seconds, 0.001);
        EXPECT_GT(wav.samples.size(), 441u) << "shorter than 10 ms";
    }
}

TEST_F(SoundAssets, NeverClipAndSitAtTheirLevels)
{
    // Effects peak around -3 dBFS; loops play under everything else, so they stay quieter.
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
            EXPECT_LE(peakDb, -2.5);
            EXPECT_GE(peakDb, -7.0);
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
