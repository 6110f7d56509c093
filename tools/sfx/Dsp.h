#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sfx
{

/// Samples per second of every sound we write.
constexpr int sampleRate = 44100;
constexpr float pi = std::numbers::pi_v<float>;
constexpr float twoPi = 2 * std::numbers::pi_v<float>;

/// Mono audio, nominal range -1..1.
using Signal = std::vector<float>;

inline int Samples(float seconds)
{
    return static_cast<int>(std::lround(seconds * sampleRate));
}

inline float Seconds(std::size_t samples)
{
    return static_cast<float>(samples) / sampleRate;
}

inline float DbToGain(float db)
{
    return std::pow(10.0f, db / 20);
}

inline float GainToDb(float gain)
{
    return 20 * std::log10(std::max(gain, 1e-9f));
}

inline float MidiToHz(float midi)
{
    return 440 * std::pow(2.0f, (midi - 69) / 12);
}

inline float Semitones(float hz, float semitones)
{
    return hz * std::pow(2.0f, semitones / 12);
}

/// 0 at x <= 0, 1 at x >= 1, with zero slope at both ends.
inline float SmoothStep(float x)
{
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

inline float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

/// Our own generator (splitmix64), so a sound is the same on every machine and every build.
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// Uniform in [0, 1).
    float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    /// Uniform in [-1, 1).
    float Bipolar() { return 2 * Uniform() - 1; }
    /// Uniform integer in [lo, hi].
    int Int(int lo, int hi)
    {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Chance(float p) { return Uniform() < p; }

private:
    std::uint64_t state;
};

/// Pink (-3 dB/octave) noise from white noise, Paul Kellet's economy filter.
class PinkNoise
{
public:
    float Next(Rng& rng)
    {
        const float white = rng.Bipolar();
        b0 = 0.99765f * b0 + white * 0.0990460f;
        b1 = 0.96300f * b1 + white * 0.2965164f;
        b2 = 0.57000f * b2 + white * 1.0526913f;
        return (b0 + b1 + b2 + white * 0.1848f) * 0.2f;
    }

private:
    float b0 = 0, b1 = 0, b2 = 0;
};

/// Brown (-6 dB/octave) noise: leaky integrated white noise.
class BrownNoise
{
public:
    float Next(Rng& rng)
    {
        level = 0.995f * level + rng.Bipolar() * 0.06f;
        return level;
    }

private:
    float level = 0;
};

} // namespace sfx
