#pragma once

#include "tools/sfx/Dsp.h"

namespace sfx
{

enum class Wave
{
    SINE,
    TRIANGLE,
    SQUARE,
    SAW,
    NOISE
};

/// One oscillator with a running phase; the frequency may change every sample (glides, vibrato).
/// Square and saw are band-limited (PolyBLEP) so high notes do not alias into a harsh buzz.
class Oscillator
{
public:
    explicit Oscillator(Wave wave, float startPhase = 0) : wave(wave), phase(startPhase) {}

    /// The next sample at `hz`; `rng` feeds the noise wave only.
    float Next(float hz, Rng& rng);
    /// Duty cycle of the square wave, 0..1.
    void SetPulseWidth(float width) { pulseWidth = width; }

private:
    Wave wave;
    float phase;
    float pulseWidth = 0.5f;
};

} // namespace sfx
