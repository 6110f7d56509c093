/*
 * Filters audio one sample at a time, with memory kept inside each filter object. Setting a
 * frequency changes only the coefficients, so a sweep continues from the current state without a
 * reset. The formant filter feeds the same input to three band-passes and adds their weighted
 * outputs, and morphing retunes those bands between two mouth shapes.
 */
#include "tools/sfx/Filter.h"

#include "tools/sfx/Dsp.h"

#include <cmath>

namespace sfx
{

void OnePole::SetFrequency(float hz)
{
    // The closer this is to 1, the slower the state follows the input: 441 Hz gives about 0.939.
    // The clamp keeps the cutoff under half the sample rate.
    a = std::exp(-twoPi * std::clamp(hz, 1.0f, 0.45f * sampleRate) / sampleRate);
}

float OnePole::Process(float x)
{
    state = (1 - a) * x + a * state;
    // The high-pass is what the low-pass leaves over, so both types share one state.
    return type == Type::LOW_PASS ? state : x - state;
}

void Biquad::Set(float hz, float q, float gainDb)
{
    const double w = 2 * std::numbers::pi * std::clamp(hz, 10.0f, 0.45f * sampleRate) / sampleRate;
    const double cw = std::cos(w);
    // The lower bound on q prevents a division by zero.
    const double alpha = std::sin(w) / (2 * std::max(q, 0.05f));
    double n0 = 1, n1 = 0, n2 = 0, d0 = 1, d1 = 0, d2 = 0;
    switch (type)
    {
    case Type::LOW_PASS:
        n0 = (1 - cw) / 2, n1 = 1 - cw, n2 = (1 - cw) / 2;
        d0 = 1 + alpha, d1 = -2 * cw, d2 = 1 - alpha;
        break;
    case Type::HIGH_PASS:
        n0 = (1 + cw) / 2, n1 = -(1 + cw), n2 = (1 + cw) / 2;
        d0 = 1 + alpha, d1 = -2 * cw, d2 = 1 - alpha;
        break;
    case Type::BAND_PASS:
        n0 = alpha, n1 = 0, n2 = -alpha;
        d0 = 1 + alpha, d1 = -2 * cw, d2 = 1 - alpha;
        break;
    case Type::PEAK:
    {
        // The root of the wanted gain, since it multiplies above and divides below: 6 dB gives
        // 1.413, and the centre gain is its square, about 2.
        const double g = std::pow(10.0, gainDb / 40.0);
        n0 = 1 + alpha * g, n1 = -2 * cw, n2 = 1 - alpha * g;
        d0 = 1 + alpha / g, d1 = -2 * cw, d2 = 1 - alpha / g;
        break;
    }
    }
    // Dividing by d0 here lets Process do without it.
    b0 = n0 / d0, b1 = n1 / d0, b2 = n2 / d0, a1 = d1 / d0, a2 = d2 / d0;
}

float Biquad::Process(float x)
{
    // Transposed direct form II.
    const double y = b0 * x + z1;
    // z1 must be updated first, as it needs the old z2.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return static_cast<float>(y);
}

FormantFilter::FormantFilter(const Vowel& closed, const Vowel& open)
    : closed(closed),
      open(open), bands{Biquad(Biquad::Type::BAND_PASS, 1000), Biquad(Biquad::Type::BAND_PASS, 2000),
                        Biquad(Biquad::Type::BAND_PASS, 3000)}
{
    // Replaces the placeholder frequencies above and fills the gains.
    Morph(0);
}

void FormantFilter::Morph(float openness)
{
    for (std::size_t i = 0; i < bands.size(); ++i)
    {
        const Formant& c = closed.formants[i];
        const Formant& o = open.formants[i];
        // Moves in equal pitch steps: halfway from 400 to 1600 Hz is 800. Both frequencies must be
        // above zero.
        const float hz = c.hz * std::pow(o.hz / c.hz, openness);
        bands[i].Set(hz, Lerp(c.q, o.q, openness));
        gains[i] = DbToGain(Lerp(c.gainDb, o.gainDb, openness));
    }
}

float FormantFilter::Process(float x)
{
    float out = 0;
    for (std::size_t i = 0; i < bands.size(); ++i)
        out += gains[i] * bands[i].Process(x);
    return out;
}

} // namespace sfx
