/*
 * Adds room reverb and echo to a signal one sample at a time, with circular delay lines that carry
 * state from call to call. In the reverb the input passes a pre-delay, four parallel combs and two
 * all-passes in series. Both effects return the dry input at full level plus the scaled tail.
 */
#include "tools/sfx/Reverb.h"

#include "tools/sfx/Dsp.h"

#include <cmath>

namespace sfx
{

namespace
{

// Mutually prime lengths (samples at 44.1 kHz) so the echoes do not pile up into a pitch.
constexpr std::array<int, 4> combLengths = {1116, 1277, 1422, 1617};
constexpr std::array<int, 2> allPassLengths = {556, 341};
constexpr float allPassGain = 0.5f;

} // namespace

// Feedback lands between 0.70 and 0.97, below 1 so that the combs die away. The pre-delay holds at
// least one sample, which keeps the modulo in Process valid.
Reverb::Reverb(float size, float damping, float wet, float preDelaySeconds)
    : preDelay(static_cast<std::size_t>(std::max(1, Samples(preDelaySeconds))), 0.0f),
      feedback(0.70f + 0.27f * std::clamp(size, 0.0f, 1.0f)), damping(std::clamp(damping, 0.0f, 0.95f)),
      wet(wet)
{
    for (std::size_t i = 0; i < combs.size(); ++i)
        combs[i].line.assign(static_cast<std::size_t>(combLengths[i]), 0.0f);
    for (std::size_t i = 0; i < allPasses.size(); ++i)
        allPasses[i].line.assign(static_cast<std::size_t>(allPassLengths[i]), 0.0f);
}

float Reverb::Process(float x)
{
    const float delayed = preDelay[preIndex];
    preDelay[preIndex] = x;
    preIndex = (preIndex + 1) % preDelay.size();

    float sum = 0;
    for (Comb& comb : combs)
    {
        const float out = comb.line[comb.index];
        comb.filtered = out * (1 - damping) + comb.filtered * damping;
        comb.line[comb.index] = delayed * 0.25f + comb.filtered * feedback;
        comb.index = (comb.index + 1) % comb.line.size();
        sum += out;
    }
    for (AllPass& pass : allPasses)
    {
        // An impulse of 1 leaves at once as -0.5, then as 0.75 when it returns from the line.
        const float buffered = pass.line[pass.index];
        const float w = sum + allPassGain * buffered;
        const float out = buffered - allPassGain * w;
        pass.line[pass.index] = w;
        pass.index = (pass.index + 1) % pass.line.size();
        sum = out;
    }
    return x + wet * sum;
}

Echo::Echo(float delaySeconds, float feedback, float wet, float lowPassHz)
    : line(static_cast<std::size_t>(std::max(1, Samples(delaySeconds))), 0.0f), feedback(feedback), wet(wet),
      lowPass(std::exp(-twoPi * lowPassHz / sampleRate))
{
}

float Echo::Process(float x)
{
    const float out = line[index];
    // Filtering sits in the feedback path, so the first repeat is undimmed and later ones get
    // darker.
    filtered = (1 - lowPass) * out + lowPass * filtered;
    line[index] = x + filtered * feedback;
    index = (index + 1) % line.size();
    return x + wet * out;
}

} // namespace sfx
