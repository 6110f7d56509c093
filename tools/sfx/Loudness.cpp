/*
 * Measures how loud a sound is, brings effects to a common loudness and reads finished files back
 * as samples. Measuring filters the signal, squares it and looks for the loudest window; levelling
 * repeats that measurement after each change, since limiting peaks also lowers the loudness. The
 * measurement starts with fresh filters on every call, so results do not depend on earlier sounds.
 */
#include "tools/sfx/Loudness.h"

#include "tools/sfx/Mixing.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sfx
{

namespace
{

// A biquad in direct form I, set from the audio cookbook's formulas.
struct Stage
{
    // The defaults pass the input through unchanged. The history below starts at silence.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Process(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values are moved on before the newer ones are overwritten.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Stage HighShelf(double hz, double q, double gainDb)
{
    // The gain is split as a square root: 4 dB gives a = 1.259, and the shelf reaches a * a =
    // 1.585 at the top while the lowest frequencies stay at 1.
    const double a = std::pow(10.0, gainDb / 40), w = 2 * std::numbers::pi * hz / sampleRate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w), s = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + s;
    Stage st;
    st.b0 = a * ((a + 1) + (a - 1) * c + s) / a0;
    st.b1 = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    st.b2 = a * ((a + 1) + (a - 1) * c - s) / a0;
    st.a1 = 2 * ((a - 1) - (a + 1) * c) / a0;
    st.a2 = ((a + 1) - (a - 1) * c - s) / a0;
    return st;
}

Stage HighPass(double hz, double q)
{
    const double w = 2 * std::numbers::pi * hz / sampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    Stage st;
    // The three input coefficients add up to zero, so a constant offset is removed completely.
    st.b0 = (1 + c) / 2 / a0;
    st.b1 = -(1 + c) / a0;
    st.b2 = (1 + c) / 2 / a0;
    st.a1 = -2 * c / a0;
    st.a2 = (1 - alpha) / a0;
    return st;
}

float PeakDb(const Signal& signal)
{
    // Silence reads as -180 dB instead of minus infinity.
    return GainToDb(std::max(Peak(signal), 1e-9f));
}

} // namespace

float MomentaryMaxLufs(const Signal& signal)
{
    // K-weighting: the head's high shelf, then a high-pass under the bass.
    Stage shelf = HighShelf(1500, 1 / std::sqrt(2.0), 4), pass = HighPass(38, 0.5);
    const std::size_t window = static_cast<std::size_t>(Samples(0.4f)),
                      hop = static_cast<std::size_t>(Samples(0.01f));
    // Padding to at least one window of 17640 samples lets the first sum below run without a
    // length check.
    std::vector<double> squares(std::max(signal.size(), window), 0.0);
    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        const double y = pass.Process(shelf.Process(signal[i]));
        squares[i] = y * y;
    }
    // Running sum over the window.
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < window; ++i)
        sum += squares[i];
    loudest = sum;
    for (std::size_t start = 0; start + window < squares.size();)
    {
        // The last step is shortened so that the final window ends exactly at the end of the
        // sound. With 18000 samples the start moves from 0 to 360, not to 441.
        const std::size_t next = std::min(start + hop, squares.size() - window);
        // Adds the samples entering the window and subtracts those leaving, so overlapping windows
        // are not summed again.
        for (std::size_t i = start; i < next; ++i)
            sum += squares[i + window] - squares[i];
        start = next;
        loudest = std::max(loudest, sum);
        if (next == squares.size() - window)
            break;
    }
    const double meanSquare = loudest / static_cast<double>(window);
    // Silence has no logarithm, so it gets a fixed low value.
    return meanSquare > 0 ? static_cast<float>(-0.691 + 10 * std::log10(meanSquare)) : -200.0f;
}

void LevelEffect(Signal& signal)
{
    // Vorbis overshoots peaks a little; leave it room under the ceiling.
    const float ceiling = effectCeilingDb - 1.0f;
    // Limiting lowers the loudness and the next scaling lifts the peaks again, so the two
    // alternate up to four times. A sound that fits after the first scaling is not limited at all.
    for (int pass = 0; pass < 4; ++pass)
    {
        Scale(signal, DbToGain(effectLufs - MomentaryMaxLufs(signal)));
        if (PeakDb(signal) <= ceiling)
            return;
        // A soft knee: samples above the knee bend towards the ceiling, never past it.
        const float top = DbToGain(ceiling), knee = top * 0.5f;
        // With the ceiling at -2 dB, top is 0.794 and the knee 0.397: a sample of 1.0 becomes
        // about 0.758, while one of 0.3 is untouched. copysign keeps the sign.
        for (float& x : signal)
        {
            const float m = std::fabs(x);
            if (m > knee)
                x = std::copysign(knee + (top - knee) * std::tanh((m - knee) / (top - knee)), x);
        }
    }
    Scale(signal, DbToGain(effectLufs - MomentaryMaxLufs(signal)));
    // If matching the loudness still leaves peaks more than half a decibel over, the peak limit
    // wins and the sound ends up quieter than the target.
    if (PeakDb(signal) > ceiling + 0.5f)
        Normalize(signal, ceiling);
}

Signal ReadSound(const std::filesystem::path& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    // Room for all channels, because the read below counts frames; the channel count is checked
    // only afterwards.
    Signal samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
    // Closed before the check, so the exception does not leave the file open.
    sf_close(file);
    if (info.channels != 1 || read != info.frames)
        throw std::runtime_error("unexpected layout in " + path.string());
    return samples;
}

} // namespace sfx
