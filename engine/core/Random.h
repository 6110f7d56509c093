#pragma once

#include <cstdint>
#include <random>

namespace engine
{

/// The one shared random generator. Everything random in the game draws from it, so a seed replays a run.
class Random
{
public:
    static void Seed(std::uint64_t seed);

    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    static float Value();

    static std::mt19937_64& Generator();
};

} // namespace engine
