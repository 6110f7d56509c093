#include "tools/sfx/Oscillator.h"

#include <cmath>

namespace sfx
{

namespace
{

/// Polynomial correction around a step of the naive wave; t is the phase, dt the phase step.
float PolyBlep(float t, float dt)
{
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt)
    {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

} // namespace

float Oscillator::Next(float hz, Rng& rng)
{
    const float dt = std::min(hz / sampleRate, 0.5f);
    float out = 0;
    switch (wave)
    {
    case Wave::SINE:
        out = std::sin(twoPi * phase);
        break;
    case Wave::TRIANGLE:
    {
        // Starts at 0 and rises, like the sine.
        float p = phase + 0.25f;
        p -= std::floor(p);
        out = 1 - 4 * std::fabs(p - 0.5f);
        break;
    }
    case Wave::SQUARE:
    {
        out = phase < pulseWidth ? 1.0f : -1.0f;
        out += PolyBlep(phase, dt);
        float p = phase + 1 - pulseWidth;
        p -= std::floor(p);
        out -= PolyBlep(p, dt);
        break;
    }
    case Wave::SAW:
        out = 2 * phase - 1 - PolyBlep(phase, dt);
        break;
    case Wave::NOISE:
        out = rng.Bipolar();
        break;
    }
    phase += dt;
    phase -= std::floor(phase);
    return out;
}

} // namespace sfx
