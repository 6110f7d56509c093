#pragma once

#include "tools/sfx/Dsp.h"
#include "tools/sfx/Filter.h"

#include <functional>

namespace sfx
{

/// Adds `source` × gain into `target` starting at `atSeconds`, growing `target` when needed.
void Mix(Signal& target, const Signal& source, float atSeconds, float gain = 1);
/// The same into a loop: whatever runs past the end continues at the start, so the loop has no seam.
void MixLooped(Signal& loop, const Signal& source, float atSeconds, float gain = 1);

float Peak(const Signal& signal);
float Rms(const Signal& signal);
/// Scales so the highest peak sits at `peakDb` dBFS.
void Normalize(Signal& signal, float peakDb);
void Scale(Signal& signal, float gain);
/// Short eased fades so the first and last samples meet silence without a click.
void FadeIn(Signal& signal, float seconds);
void FadeOut(Signal& signal, float seconds);
/// Drops the tail once it stays below `thresholdDb` under the peak.
void TrimTail(Signal& signal, float thresholdDb);

/// Runs a processor (anything with `float Process(float)`) over the signal.
template <class Processor>
void Apply(Signal& signal, Processor& processor)
{
    for (float& x : signal)
        x = processor.Process(x);
}

/// Runs a processor over a loop as if the loop had been playing for ever: a first pass fills the
/// filter's memory (echo tails, resonances) with the end of the loop, the second pass is kept.
/// The result joins end to start without a seam, as long as the processor's memory is shorter than the loop.
template <class Processor>
void ApplyLooped(Signal& loop, Processor& processor)
{
    for (float x : loop)
        processor.Process(x);
    Apply(loop, processor);
}

/// A filter over a loop whose frequency follows `hz` (given the sample index), seamless like ApplyLooped.
void FilterLooped(Signal& loop, Biquad::Type type, float q, const std::function<float(std::size_t)>& hz);

/// Slowly wandering values in [0, 1], `pointsPerLoop` random targets eased into each other, wrapping
/// around at the end: a seamless random modulation for a loop of `samples` samples.
Signal LoopedWander(Rng& rng, int samples, int pointsPerLoop);

} // namespace sfx
