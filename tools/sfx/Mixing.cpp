/*
 * Adds sounds together, sets their levels, shapes their ends and builds material for seamless
 * loops. One-shot sounds grow as parts are mixed in, while loops keep their length and wrap
 * around. Signals are changed in place, so the order of calls matters: a fade or trim acts only on
 * what has been mixed so far.
 */
#include "tools/sfx/Mixing.h"

#include <cmath>

namespace sfx
{

void Mix(Signal& target, const Signal& source, float atSeconds, float gain)
{
    // A negative time starts the source at 0 in full; its beginning is not cut off.
    const int start = std::max(0, Samples(atSeconds));
    const std::size_t end = static_cast<std::size_t>(start) + source.size();
    if (target.size() < end)
        target.resize(end, 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[static_cast<std::size_t>(start) + i] += gain * source[i];
}

void MixLooped(Signal& loop, const Signal& source, float atSeconds, float gain)
{
    // An empty loop would mean a remainder by zero below.
    if (loop.empty())
        return;
    const long length = static_cast<long>(loop.size());
    long index = Samples(atSeconds) % length;
    // The remainder keeps the sign of the time: in a loop of 100 samples, -30 becomes 70.
    if (index < 0)
        index += length;
    for (float x : source)
    {
        // A source longer than the loop goes round again and adds onto itself.
        loop[static_cast<std::size_t>(index)] += gain * x;
        if (++index == length)
            index = 0;
    }
}

float Peak(const Signal& signal)
{
    float peak = 0;
    for (float x : signal)
        peak = std::max(peak, std::fabs(x));
    return peak;
}

float Rms(const Signal& signal)
{
    if (signal.empty())
        return 0;
    // Summed in double so that small squares are not lost in a long signal.
    double sum = 0;
    for (float x : signal)
        sum += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

void Normalize(Signal& signal, float peakDb)
{
    const float peak = Peak(signal);
    // Silence has no peak to scale and stays as it is.
    if (peak > 0)
        Scale(signal, DbToGain(peakDb) / peak);
}

void Scale(Signal& signal, float gain)
{
    for (float& x : signal)
        x *= gain;
}

void FadeIn(Signal& signal, float seconds)
{
    // A fade longer than the signal is shortened to fit it.
    const std::size_t n = std::min(signal.size(), static_cast<std::size_t>(Samples(seconds)));
    for (std::size_t i = 0; i < n; ++i)
        signal[i] *= SmoothStep(static_cast<float>(i) / static_cast<float>(n));
}

void FadeOut(Signal& signal, float seconds)
{
    const std::size_t n = std::min(signal.size(), static_cast<std::size_t>(Samples(seconds)));
    // Counts back from the end, so the very last sample is multiplied by 0.
    for (std::size_t i = 0; i < n; ++i)
        signal[signal.size() - 1 - i] *= SmoothStep(static_cast<float>(i) / static_cast<float>(n));
}

void TrimTail(Signal& signal, float thresholdDb)
{
    // Relative to the peak: a peak of 0.5 and -60 dB give 0.0005. For pure silence the threshold
    // is 0 and nothing is trimmed.
    const float threshold = Peak(signal) * DbToGain(thresholdDb);
    std::size_t end = signal.size();
    while (end > 0 && std::fabs(signal[end - 1]) < threshold)
        --end;
    signal.resize(end);
}

void FilterLooped(Signal& loop, Biquad::Type type, float q, const std::function<float(std::size_t)>& hz)
{
    // Lives outside both passes, so the second one starts with the memory left by the end of the
    // loop.
    Biquad filter(type, hz(0), q);
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < loop.size(); ++i)
        {
            // The frequency is refreshed every 16 samples, so hz is not asked for the indexes in
            // between.
            if (i % 16 == 0)
                filter.Set(hz(i), q);
            const float y = filter.Process(loop[i]);
            // The first pass must not write, or the second would filter the sound twice.
            if (pass == 1)
                loop[i] = y;
        }
}

Signal LoopedWander(Rng& rng, int samples, int pointsPerLoop)
{
    std::vector<float> points(static_cast<std::size_t>(std::max(1, pointsPerLoop)));
    for (float& p : points)
        p = rng.Uniform();
    Signal out(static_cast<std::size_t>(samples));
    // Samples per target: 1000 samples and 4 targets give 250, so sample 375 lies halfway between
    // targets 1 and 2.
    const float span = static_cast<float>(samples) / static_cast<float>(points.size());
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float position = static_cast<float>(i) / span;
        const auto k = static_cast<std::size_t>(position);
        const float a = points[k % points.size()];
        // The last target eases back into the first, which closes the loop.
        const float b = points[(k + 1) % points.size()];
        out[i] = Lerp(a, b, SmoothStep(position - static_cast<float>(k)));
    }
    return out;
}

} // namespace sfx
