/*
 * Synthesises single notes, drum hits, noises and puppy sounds, each call returning a fresh
 * signal. A function sizes its output from a duration, an envelope or the end of a loudness curve,
 * then fills it sample by sample. Struck sounds are sums of decaying sines from Partials, some
 * with a short Noise burst as the contact; others drive oscillators, a string loop or their own
 * phase, and the puppy sounds pass through a mouth filter moving between two vowels. Filters and
 * phases last for one call, but the caller's Rng carries on, so the order of random draws decides
 * the exact samples.
 */
#include "tools/sfx/Voices.h"

#include "tools/sfx/Mixing.h"

#include <cmath>

namespace sfx
{

namespace
{

// A puppy's mouth is tiny, so its resonances sit well above a person's.
const Vowel puppyClosed{{Formant{700, 4, 0}, Formant{1800, 5, -8}, Formant{3900, 6, -14}}};
// Opening the mouth raises all three resonances, the lowest by the largest ratio (700 to 1500).
const Vowel puppyOpen{{Formant{1500, 2.5f, 0}, Formant{2700, 3.5f, -3}, Formant{4300, 5, -8}}};

Signal Empty(float seconds)
{
    // A negative duration gives an empty signal instead of wrapping to a huge unsigned size.
    return Signal(static_cast<std::size_t>(std::max(0, Samples(seconds))), 0.0f);
}

} // namespace

// The first target is drawn here, so merely constructing a Wobble takes a value from the shared
// generator.
Wobble::Wobble(float hz, Rng& rng) : rng(rng), step(hz / sampleRate), to(rng.Bipolar()) {}

float Wobble::Next()
{
    position += step;
    if (position >= 1)
    {
        // Subtracting 1 keeps the overshoot, so new targets stay on time; starting from the old
        // target avoids a jump.
        position -= 1;
        from = to;
        to = rng.Bipolar();
    }
    return Lerp(from, to, SmoothStep(position));
}

float Vibrato::At(float t) const
{
    if (hz <= 0 || semitones == 0 || t < delay)
        return 1;
    // With a delay of 0.2 s the depth is 0 at 0.2 s, half at 0.3 s and full from 0.4 s; without a
    // delay it is full at once.
    const float fade = delay > 0 ? std::min(1.0f, (t - delay) / delay) : 1.0f;
    // The sine is timed from the end of the delay, so it enters at zero and the pitch does not
    // jump. A depth of 12 semitones would swing the factor between 0.5 and 2.
    return std::pow(2.0f, fade * semitones * std::sin(twoPi * hz * (t - delay)) / 12);
}

Signal Tone(const ToneSettings& settings, Rng& rng)
{
    Signal out = Empty(settings.env.Length(settings.held));
    Oscillator osc(settings.wave);
    // The 20000 only gives the filter a value to be built with: when lowPassHz is 0 the loop
    // bypasses it.
    OnePole lowPass(OnePole::Type::LOW_PASS, settings.lowPassHz > 0 ? settings.lowPassHz : 20000);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = Seconds(i);
        float x =
            osc.Next(settings.pitch.At(t) * settings.vibrato.At(t), rng) * settings.env.At(t, settings.held);
        if (settings.lowPassHz > 0)
            x = lowPass.Process(x);
        out[i] = x;
    }
    return out;
}

Signal Partials(float hz, std::initializer_list<Partial> partials, float seconds, float attackSeconds)
{
    Signal out = Empty(seconds);
    for (const Partial& p : partials)
    {
        const float f = hz * p.ratio;
        // Partials close to half the sample rate are dropped, as beyond it they would fold back as
        // false lower tones.
        if (f >= 0.45f * sampleRate)
            continue;
        const float w = twoPi * f / sampleRate;
        // Per-sample factor that brings the level down to 1/e (about 37 %) after `decay` seconds,
        // which spares an exp for each sample.
        const float fall = std::exp(-1.0f / (p.decay * sampleRate));
        float level = p.gain;
        for (std::size_t i = 0; i < out.size(); ++i)
        {
            out[i] += level * std::sin(w * static_cast<float>(i));
            level *= fall;
        }
    }
    // A raised cosine lifts the start from 0. An attack of zero samples skips the loop, and with
    // it the division by `attack`.
    const std::size_t attack = static_cast<std::size_t>(Samples(attackSeconds));
    for (std::size_t i = 0; i < std::min(attack, out.size()); ++i)
        out[i] *= 0.5f - 0.5f * std::cos(pi * static_cast<float>(i) / static_cast<float>(attack));
    // The fade is capped at 30 % of the sound, so a 0.1 s hit fades over 0.03 s rather than half
    // its length.
    FadeOut(out, std::min(0.05f, seconds * 0.3f));
    return out;
}

Signal Bell(float hz, float seconds)
{
    // Decays scale with the length, and higher partials die sooner. At 1.2 s the fundamental's
    // time constant is 0.66 s, so about 16 % of it is left at the end for the closing fade to
    // remove.
    return Partials(hz,
                    {{1, 1, 0.55f * seconds},
                     {2, 0.22f, 0.25f * seconds},
                     {2.76f, 0.1f, 0.16f * seconds},
                     {5.4f, 0.04f, 0.06f * seconds}},
                    seconds, 0.003f);
}

Signal Marimba(float hz, float seconds, Rng& rng)
{
    // Lower bars ring longer.
    const float ring = 0.5f * std::pow(440 / hz, 0.35f);
    // The result can outlast `seconds`: at 440 Hz `ring` is 0.5 s, so the note lasts at least 1.5
    // s, by when the fundamental has fallen to about 5 %.
    Signal out = Partials(hz, {{1, 1, ring}, {3.93f, 0.28f, ring * 0.18f}, {9.2f, 0.05f, ring * 0.07f}},
                          std::max(seconds, ring * 3), 0.0025f);
    // The mallet's soft felt touch.
    Signal mallet =
        Noise({0.002f, Adsr{0.001f, 0.004f, 0, 0.004f}, Biquad::Type::LOW_PASS, Curve(1800), 0.7f}, rng);
    Mix(out, mallet, 0, 0.15f);
    return out;
}

Signal MusicBox(float hz, float seconds)
{
    return Partials(hz,
                    {{1, 1, 0.45f * seconds},
                     {2, 0.18f, 0.2f * seconds},
                     {3, 0.05f, 0.1f * seconds},
                     {5.93f, 0.07f, 0.03f * seconds}},
                    seconds, 0.0015f);
}

Signal Pluck(float hz, float seconds, float brightness, Rng& rng)
{
    Signal out = Empty(seconds);
    // Averaging two neighbouring samples delays the loop by another half sample, so that half is
    // taken off here to keep the note in tune.
    const float delay = static_cast<float>(sampleRate) / hz - 0.5f;
    const auto period = static_cast<std::size_t>(delay) + 1;
    // Ring time: the string loses 60 dB in about 1.8 s at 200 Hz, less time higher up.
    const float t60 = 1.8f * std::pow(200 / hz, 0.3f);
    // There are t60 * hz round trips in the ring time, and rho to that power is 0.001, or -60 dB.
    // At 200 Hz that is 360 trips and a rho of about 0.981.
    const float rho = std::pow(10.0f, -3 / (t60 * hz));
    OnePole tone(OnePole::Type::LOW_PASS, 500 + brightness * 6000);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        // Only the first period is fed with noise; after that the string lives on its own echo.
        float x = i < period ? tone.Process(rng.Bipolar()) : 0.0f;
        const float back = static_cast<float>(i) - delay;
        // The second read sits one sample further back, so `back` must be at least 1 to keep its
        // position from going negative.
        if (back >= 1)
        {
            // Linear reading between the samples already written, averaged with its neighbour: the
            // string's loss of brightness on every round trip.
            const auto at = [&](float position)
            {
                const auto k = static_cast<std::size_t>(position);
                const float frac = position - static_cast<float>(k);
                // Sample i is not written yet, so a read that would reach it falls back to the
                // last finished one.
                const float next = k + 1 < i ? out[k + 1] : out[k];
                return out[k] * (1 - frac) + next * frac;
            };
            x += rho * 0.5f * (at(back) + at(back - 1));
        }
        out[i] = x;
    }
    FadeIn(out, 0.002f);
    FadeOut(out, std::min(0.06f, seconds * 0.3f));
    return out;
}

Signal Pad(float hz, float seconds, Rng& rng)
{
    const Adsr env{0.6f, 0.5f, 0.8f, 1.2f};
    // The release is taken out of the requested time: 3 s gives 1.8 s held, and anything under 1.2
    // s holds for none.
    const float held = std::max(0.0f, seconds - env.release);
    Signal out = Empty(env.Length(held));
    Oscillator a(Wave::TRIANGLE), b(Wave::TRIANGLE, 0.3f), c(Wave::SINE, 0.6f);
    OnePole lowPass(OnePole::Type::LOW_PASS, 1400);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = Seconds(i);
        // The two triangles are detuned by 0.3 % each way and beat slowly against each other,
        // about 2.6 times a second at 440 Hz.
        const float x = a.Next(hz * 0.997f, rng) + b.Next(hz * 1.003f, rng) + 0.6f * c.Next(hz, rng);
        out[i] = lowPass.Process(x) * env.At(t, held) * 0.4f;
    }
    return out;
}

Signal SoftBass(float hz, float seconds, Rng& rng)
{
    const Adsr env{0.008f, 0.3f, 0.55f, 0.12f};
    const float held = std::max(0.0f, seconds - env.release);
    Signal out = Empty(env.Length(held));
    Oscillator fundamental(Wave::SINE), body(Wave::TRIANGLE);
    OnePole lowPass(OnePole::Type::LOW_PASS, 700);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float x = fundamental.Next(hz, rng) + 0.3f * body.Next(hz * 2, rng);
        out[i] = lowPass.Process(x) * env.At(Seconds(i), held);
    }
    return out;
}

Signal Thump(float hz, float seconds)
{
    Signal out = Empty(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = Seconds(i);
        // The frequency starts at twice `hz` and settles to `hz`: for 60 Hz it is 120 at first and
        // about 82 after 0.03 s. Summing the phase keeps the wave continuous while the pitch
        // falls.
        phase += twoPi * hz * (0.5f + 0.5f * std::exp(-t / 0.03f)) * 2 / sampleRate;
        const float env = std::min(1.0f, t / 0.003f) * std::exp(-t / (seconds * 0.3f));
        out[i] = std::sin(phase) * env;
    }
    FadeOut(out, 0.02f);
    return out;
}

Signal Knock(float hz, float seconds, Rng& rng)
{
    Signal out = Partials(
        hz, {{1, 1, seconds * 0.25f}, {2.57f, 0.35f, seconds * 0.12f}, {4.1f, 0.1f, seconds * 0.06f}},
        seconds, 0.0015f);
    Signal tick =
        Noise({0.002f, Adsr{0.0008f, 0.003f, 0, 0.003f}, Biquad::Type::BAND_PASS, Curve(hz * 3), 1.5f}, rng);
    Mix(out, tick, 0, 0.5f);
    return out;
}

Signal Clink(float hz, float seconds, Rng& rng)
{
    Signal out = Partials(hz,
                          {{1, 1, seconds * 0.3f},
                           {2.32f, 0.45f, seconds * 0.2f},
                           {4.25f, 0.25f, seconds * 0.12f},
                           {6.63f, 0.1f, seconds * 0.07f}},
                          seconds, 0.0008f);
    Signal tick =
        Noise({0.001f, Adsr{0.0005f, 0.002f, 0, 0.002f}, Biquad::Type::HIGH_PASS, Curve(4000), 0.7f}, rng);
    Mix(out, tick, 0, 0.2f);
    return out;
}

Signal Bubble(float hz, float seconds, float rise)
{
    Signal out = Empty(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = Seconds(i);
        // The pitch climbs linearly from `hz` to hz * (1 + rise), so 1000 Hz with a rise of 0.6
        // ends at 1600 Hz.
        phase += twoPi * hz * (1 + rise * t / seconds) / sampleRate;
        const float env = std::min(1.0f, t / 0.0015f) * std::exp(-3 * t / seconds);
        out[i] = std::sin(phase) * env;
    }
    FadeOut(out, seconds * 0.2f);
    return out;
}

Signal Chirp(const Curve& pitch, float seconds, float harmonic)
{
    Signal out = Empty(seconds);
    // Limiting the release to 40 % of the length leaves a positive hold: a 0.05 s chirp holds 0.03
    // s and releases over 0.02 s.
    const Adsr env{0.006f, 0.03f, 0.85f, std::min(0.03f, seconds * 0.4f)};
    const float held = seconds - env.release;
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = Seconds(i);
        phase += twoPi * pitch.At(t) / sampleRate;
        // Dropping a full turn keeps the float phase small and precise, and the harmonic at twice
        // the phase stays continuous too.
        if (phase > twoPi)
            phase -= twoPi;
        out[i] = (std::sin(phase) + harmonic * std::sin(2 * phase)) * env.At(t, held);
    }
    return out;
}

Signal Noise(const NoiseSettings& settings, Rng& rng)
{
    Signal out = Empty(settings.env.Length(settings.held));
    Biquad filter(settings.filter, settings.hz.At(0), settings.q);
    PinkNoise pink;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = Seconds(i);
        // The centre follows its curve in steps of 16 samples, which avoids retuning the filter on
        // every one.
        if (i % 16 == 0)
            filter.Set(settings.hz.At(t), settings.q);
        const float x = settings.pink ? pink.Next(rng) * 2.5f : rng.Bipolar();
        out[i] = filter.Process(x) * settings.env.At(t, settings.held);
    }
    return out;
}

Signal Puppy(const PuppyVoice& settings, Rng& rng)
{
    Signal out = Empty(settings.loudness.EndTime());
    FormantFilter voiceMouth(puppyClosed, puppyOpen);
    // Voice and breath need separate filters, since each keeps its own running state and they are
    // weighted separately below.
    FormantFilter breathMouth(puppyClosed, puppyOpen);
    OnePole chest(OnePole::Type::LOW_PASS, 1200);
    OnePole breathTone(OnePole::Type::HIGH_PASS, 600);
    Wobble jitter(25, rng);
    Wobble shimmer(18, rng);
    Wobble rattle(8, rng);
    float phase = 0;
    float halfPhase = 0;
    float roughPhase = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = Seconds(i);
        if (i % 8 == 0)
        {
            const float open = std::clamp(settings.openness.At(t), 0.0f, 1.0f);
            voiceMouth.Morph(open);
            breathMouth.Morph(open);
        }
        const float f0 =
            settings.pitch.At(t) * settings.vibrato.At(t) * (1 + settings.jitter * jitter.Next());
        phase += twoPi * f0 / sampleRate;
        if (phase > twoPi)
            phase -= twoPi;
        // Advancing by pi instead of two pi makes this phase take two pitch cycles per turn, which
        // is what weakens alternate cycles below.
        halfPhase += pi * f0 / sampleRate;
        if (halfPhase > twoPi)
            halfPhase -= twoPi;
        // Harmonics falling as 1/k^tilt up to about 15 kHz.
        const int count = std::max(1, std::min(40, static_cast<int>(15000 / f0)));
        float source = 0;
        // Whole multiples of the wrapped phase stay continuous. A 900 Hz voice gets 16 harmonics,
        // while a 300 Hz one is held to 40.
        for (int k = 1; k <= count; ++k)
            source +=
                std::sin(static_cast<float>(k) * phase) / std::pow(static_cast<float>(k), settings.tilt);

        float level = settings.loudness.At(t) * (1 + 0.08f * shimmer.Next());
        if (settings.roughness > 0)
        {
            // `rattle` draws from the shared generator only in this branch, so turning roughness
            // on also changes the random values that follow.
            roughPhase += twoPi * settings.roughnessHz * (1 + 0.15f * rattle.Next()) / sampleRate;
            level *= 1 - settings.roughness * (0.5f + 0.5f * std::sin(roughPhase));
        }
        // Every other cycle a little weaker: the undertone.
        if (settings.subharmonic > 0)
            source *= 1 - settings.subharmonic * (0.5f + 0.5f * std::cos(halfPhase));
        const float voice = voiceMouth.Process(source) + settings.chest * chest.Process(source);
        // The extra air dies away with a 15 ms time constant: an onsetPuff of 2 starts at three
        // times the normal breath and is near 1.7 times after 15 ms.
        const float puff = 1 + settings.onsetPuff * std::exp(-t / 0.015f);
        const float air = breathMouth.Process(breathTone.Process(rng.Bipolar())) * 2.5f * puff;
        // `breath` crossfades voice and air, and `level` scales both, so shimmer and roughness are
        // heard in the breath as well.
        out[i] = level * ((1 - settings.breath) * voice + settings.breath * air);
    }
    return out;
}

Signal Breath(const Curve& loudness, const Curve& openness, float brightness, Rng& rng)
{
    Signal out = Empty(loudness.EndTime());
    FormantFilter mouth(puppyClosed, puppyOpen);
    OnePole tone(OnePole::Type::LOW_PASS, 800 + 6000 * brightness);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = Seconds(i);
        if (i % 8 == 0)
            mouth.Morph(std::clamp(openness.At(t), 0.0f, 1.0f));
        const float air = tone.Process(rng.Bipolar());
        // Some unshaped air is added beside the mouth's resonances, so the breath does not sound
        // purely like a vowel.
        out[i] = loudness.At(t) * (mouth.Process(air) * 2 + 0.3f * air);
    }
    return out;
}

} // namespace sfx
