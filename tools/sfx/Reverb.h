#pragma once

#include <array>
#include <vector>

namespace sfx
{

/// A small mono room: four damped feedback combs into two all-passes (after Schroeder and Moorer).
class Reverb
{
public:
    /// size 0..1 sets the decay (about 0.3 s to 3 s), damping 0..1 darkens the tail,
    /// wet 0..1 is the level of the tail against the dry sound.
    Reverb(float size, float damping, float wet, float preDelaySeconds = 0.01f);
    float Process(float x);

private:
    struct Comb
    {
        std::vector<float> line;
        std::size_t index = 0;
        float filtered = 0;
    };
    struct AllPass
    {
        std::vector<float> line;
        std::size_t index = 0;
    };

    std::array<Comb, 4> combs;
    std::array<AllPass, 2> allPasses;
    std::vector<float> preDelay;
    std::size_t preIndex = 0;
    float feedback;
    float damping;
    float wet;
};

/// A soft repeat: delayed copies that fade and darken.
class Echo
{
public:
    Echo(float delaySeconds, float feedback, float wet, float lowPassHz = 3000);
    float Process(float x);

private:
    std::vector<float> line;
    std::size_t index = 0;
    float feedback;
    float wet;
    float lowPass;
    float filtered = 0;
};

} // namespace sfx
