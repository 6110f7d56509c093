#include "engine/core/Random.h"

namespace engine
{
namespace
{
struct RandomState
{
    std::uint64_t seed = 20261223;
    std::mt19937_64 generator{20261223};
};

RandomState& State()
{
    static RandomState state;
    return state;
}
} // namespace

void Random::Seed(std::uint64_t seed)
{
    State().seed = seed;
    State().generator.seed(seed);
}

std::mt19937_64& Random::Generator()
{
    return State().generator;
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Own mapping instead of std::uniform_int_distribution: its output differs between standard libraries,
    // and a seed must replay the same run on the desktop and in the browser build.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(Generator()() % span);
}

float Random::Value()
{
    return static_cast<float>(static_cast<double>(Generator()() >> 11) * 0x1.0p-53);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
