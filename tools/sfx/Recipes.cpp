/*
 * Synthesizes the game's sounds: a table pairs names with recipe functions, and Render turns one
 * entry into a finished signal. Render seeds a random generator from the name, runs the recipe,
 * rejects unusable output, filters out the offset and sets the level. One-shots layer voices with
 * Mix at times in seconds and often end in Room; loops fill a buffer of fixed length or come from
 * a Sequencer. Recipes share no state but the generator handed to them, so an added, dropped or
 * moved draw changes the random values after it, and a renamed entry gets another seed.
 */
#include "tools/sfx/Recipes.h"

#include "tools/sfx/Loudness.h"

#include "tools/sfx/Mixing.h"
#include "tools/sfx/Reverb.h"
#include "tools/sfx/Sequencer.h"
#include "tools/sfx/Voices.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sfx
{

namespace
{

// ---------------------------------------------------------------------------------------------------
// Small helpers shared by the recipes.

float Hz(std::string_view note)
{
    return MidiToHz(static_cast<float>(Sequencer::ParseNote(note)));
}

// Takes the signal by value and hands it back, so a voice can be scaled inside an expression, as
// the music's instrument lambdas do. Scale works in place and would need a named variable there.
Signal Gain(Signal signal, float gain)
{
    Scale(signal, gain);
    return signal;
}

// The filter is built afresh for each call, so no state leaks from one sound into the next.
// Nesting two calls filters twice, which doubles the slope above the corner.
Signal LowPass(Signal signal, float hz)
{
    OnePole filter(OnePole::Type::LOW_PASS, hz);
    Apply(signal, filter);
    return signal;
}

/// A one-shot in a room: the signal grows by `tailSeconds` for the reverb to ring out.
Signal Room(Signal signal, float size, float wet, float tailSeconds = 0.6f, float damping = 0.45f)
{
    // The silence must be appended before the reverb runs: the reverb writes its ringing into
    // these zeros, and without them it would be cut off at the last dry sample. This growth is
    // also why loops do not use Room.
    signal.resize(signal.size() + static_cast<std::size_t>(Samples(tailSeconds)), 0.0f);
    Reverb reverb(size, damping, wet);
    Apply(signal, reverb);
    return signal;
}

/// Breaks a smooth noise into fine grains (sand, fur, foam): the level wanders `grainsPerSecond` times
/// a second by up to `depth`.
void Grainy(Signal& signal, Rng& rng, float grainsPerSecond, float depth)
{
    // The number of wander points is the duration times the rate: half a second at 120 grains
    // gives 60. The lower bound of 2 covers signals so short that the product rounds down to 0 or
    // 1.
    const Signal wander =
        LoopedWander(rng, static_cast<int>(signal.size()),
                     std::max(2, static_cast<int>(Seconds(signal.size()) * grainsPerSecond)));
    // Wander 1 leaves a sample as it is and wander 0 leaves 1 - depth of it. With a depth of 0.8
    // the factor therefore moves between 0.2 and 1, so the sound is thinned but not silenced.
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= 1 - depth + depth * wander[i];
}

/// Plain tone with a soft envelope.
Signal Beep(Wave wave, const Curve& pitch, float held, Adsr env, Rng& rng, float lowPassHz = 0,
            Vibrato vibrato = {})
{
    // Settings that are not assigned here keep the defaults of ToneSettings.
    ToneSettings settings;
    settings.wave = wave;
    settings.pitch = pitch;
    settings.held = held;
    settings.env = env;
    settings.vibrato = vibrato;
    settings.lowPassHz = lowPassHz;
    return Tone(settings, rng);
}

/// Filtered noise burst.
Signal Hiss(float held, Adsr env, Biquad::Type type, const Curve& hz, float q, Rng& rng, bool pink = false)
{
    // The braces fill the settings by position, so this order has to match the order of the
    // struct's fields.
    return Noise({held, env, type, hz, q, pink}, rng);
}

/// Notes one after the other, `gap` seconds apart, each from `voice`.
template <class Voice>
Signal Arpeggio(std::initializer_list<std::string_view> notes, float gap, float gain, Voice voice)
{
    // Starts empty and relies on Mix to lengthen it as notes arrive. The voice is called in the
    // order of the list, so a voice that draws random numbers does so in a repeatable order.
    Signal out;
    float at = 0;
    for (std::string_view note : notes)
    {
        Mix(out, voice(Hz(note)), at, gain);
        at += gap;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------
// The puppy.

/// One short, high "yip": the pitch jumps up as the mouth opens and falls as it closes.
Signal Yip(Rng& rng, float hz, float length, float open = 1)
{
    // Most curve points are fractions of the length, so a longer yip keeps its shape. For 960 Hz
    // and 0.13 s the pitch starts near 749 Hz, peaks near 1075 Hz at 0.029 s, passes 960 Hz at
    // 0.072 s and ends near 691 Hz.
    PuppyVoice yip;
    yip.pitch = Curve::Pitch(
        {{0, hz * 0.78f}, {length * 0.22f, hz * 1.12f}, {length * 0.55f, hz}, {length, hz * 0.72f}});
    // The attack is a fixed 0.008 s, whatever the length. A length under about 0.018 s would put
    // the point at 0.45 of it before the attack's end and break the time order of the curve.
    yip.loudness = Curve::Smooth({{0, 0}, {0.008f, 1}, {length * 0.45f, 0.75f}, {length, 0}});
    yip.openness = Curve::Smooth({{0, 0.2f}, {length * 0.25f, open}, {length * 0.7f, 0.5f}, {length, 0.1f}});
    yip.breath = 0.32f;
    yip.tilt = 0.85f;
    yip.jitter = 0.02f;
    yip.subharmonic = 0.35f;
    yip.onsetPuff = 1.5f;
    yip.chest = 0.1f;
    return Puppy(yip, rng);
}

// The first yip lasts 0.13 s and the second starts at 0.2 s, which leaves a gap of 0.07 s, so they
// are heard as two barks. The second is 100 Hz higher and slightly longer.
Signal ZunkoLatido(Rng& rng)
{
    Signal out;
    Mix(out, Yip(rng, 960, 0.13f), 0);
    Mix(out, Yip(rng, 1060, 0.15f), 0.2f);
    return Room(out, 0.1f, 0.07f, 0.3f, 0.6f);
}

Signal ZunkoLatidoBravo(Rng& rng)
{
    // A tiny grumble, then one firmer, lower "arf": cross, never scary.
    PuppyVoice growl;
    growl.pitch = Curve::Pitch({{0, 200}, {0.25f, 235}, {0.4f, 205}});
    growl.loudness = Curve::Smooth({{0, 0}, {0.07f, 0.7f}, {0.3f, 0.8f}, {0.4f, 0}});
    growl.openness = Curve(0.08f);
    growl.breath = 0.35f;
    growl.tilt = 1.1f;
    growl.jitter = 0.03f;
    growl.roughness = 0.65f;
    growl.roughnessHz = 30;
    Signal out;
    // The low-pass and the gain of 0.55 apply to the grumble alone, so it stays dull and quiet
    // beside the bark that follows at full level.
    Mix(out, LowPass(Puppy(growl, rng), 2500), 0, 0.55f);

    PuppyVoice arf;
    arf.pitch = Curve::Pitch({{0, 470}, {0.04f, 760}, {0.1f, 690}, {0.19f, 430}});
    arf.loudness = Curve::Smooth({{0, 0}, {0.01f, 1}, {0.09f, 0.8f}, {0.19f, 0}});
    arf.openness = Curve::Smooth({{0, 0.2f}, {0.05f, 1}, {0.13f, 0.55f}, {0.19f, 0.05f}});
    arf.breath = 0.32f;
    arf.tilt = 0.85f;
    arf.jitter = 0.02f;
    arf.subharmonic = 0.35f;
    arf.onsetPuff = 1.5f;
    arf.chest = 0.1f;
    // The grumble's loudness reaches zero at 0.4 s, so the bark at 0.42 s starts just after it and
    // does not overlap it.
    Mix(out, Puppy(arf, rng), 0.42f);
    return Room(out, 0.1f, 0.07f, 0.3f, 0.6f);
}

Signal ZunkoGemidoFeliz(Rng& rng)
{
    // A rising, wobbly "hmmm-iii" and a quick upward flick: pleased.
    PuppyVoice whine;
    whine.pitch = Curve::Pitch({{0, 850}, {0.12f, 1150}, {0.3f, 1050}, {0.45f, 1300}, {0.6f, 1220}});
    whine.loudness = Curve::Smooth({{0, 0}, {0.06f, 0.8f}, {0.3f, 0.6f}, {0.45f, 0.9f}, {0.6f, 0}});
    whine.openness = Curve::Smooth({{0, 0.05f}, {0.45f, 0.3f}, {0.6f, 0.1f}});
    whine.breath = 0.15f;
    whine.tilt = 2.2f;
    whine.jitter = 0.008f;
    whine.vibrato = {7, 0.35f, 0.1f};
    Signal out;
    Mix(out, Puppy(whine, rng), 0);

    PuppyVoice flick;
    flick.pitch = Curve::Pitch({{0, 1000}, {0.14f, 1450}, {0.2f, 1400}});
    flick.loudness = Curve::Smooth({{0, 0}, {0.03f, 0.7f}, {0.12f, 0.6f}, {0.2f, 0}});
    flick.openness = Curve::Smooth({{0, 0.1f}, {0.12f, 0.4f}, {0.2f, 0.1f}});
    flick.breath = 0.15f;
    flick.tilt = 2.2f;
    // The whine has faded out at 0.6 s; the flick comes 0.08 s later as a separate gesture. Its
    // pitch tops out at 1450 Hz, above the whine's 1300 Hz.
    Mix(out, Puppy(flick, rng), 0.68f);
    return Room(out, 0.15f, 0.1f, 0.3f);
}

Signal ZunkoGemidoNeutro(Rng& rng)
{
    // A short curious "hm?" that lifts at the end.
    PuppyVoice hm;
    // The pitch dips from 820 to 790 Hz before it climbs to 1040 Hz. The mouth curve below opens
    // over the same last stretch, which makes the ending sound like a question.
    hm.pitch = Curve::Pitch({{0, 820}, {0.15f, 790}, {0.32f, 1040}});
    hm.loudness = Curve::Smooth({{0, 0}, {0.04f, 0.8f}, {0.22f, 0.7f}, {0.32f, 0}});
    hm.openness = Curve::Smooth({{0, 0.05f}, {0.2f, 0.1f}, {0.32f, 0.35f}});
    hm.breath = 0.2f;
    hm.tilt = 2.0f;
    hm.jitter = 0.01f;
    return Room(Puppy(hm, rng), 0.15f, 0.1f, 0.3f);
}

Signal ZunkoGemidoTriste(Rng& rng)
{
    // Two soft falling whimpers, the second one smaller and breathier.
    PuppyVoice first;
    first.pitch = Curve::Pitch({{0, 1180}, {0.1f, 1300}, {0.55f, 930}});
    first.loudness = Curve::Smooth({{0, 0}, {0.07f, 0.8f}, {0.35f, 0.6f}, {0.55f, 0}});
    first.openness = Curve::Smooth({{0, 0.1f}, {0.15f, 0.3f}, {0.55f, 0.05f}});
    first.breath = 0.2f;
    first.tilt = 2.1f;
    first.vibrato = {5, 0.4f, 0.12f};
    Signal out;
    Mix(out, Puppy(first, rng), 0);

    PuppyVoice second;
    second.pitch = Curve::Pitch({{0, 1080}, {0.08f, 1120}, {0.7f, 780}});
    second.loudness = Curve::Smooth({{0, 0}, {0.1f, 0.6f}, {0.45f, 0.45f}, {0.7f, 0}});
    second.openness = Curve::Smooth({{0, 0.1f}, {0.2f, 0.25f}, {0.7f, 0.05f}});
    second.breath = 0.32f;
    second.tilt = 2.1f;
    second.vibrato = {4.5f, 0.5f, 0.15f};
    // The first whimper is silent at 0.55 s, so there is a pause of 0.1 s. The second peaks at 0.6
    // instead of 0.8 and has more breath, and its own curves make it so, not the mix gain.
    Mix(out, Puppy(second, rng), 0.65f);
    return Room(out, 0.2f, 0.12f, 0.4f);
}

Signal ZunkoRespiracao(Rng& rng)
{
    // Happy panting: a puff out, a smaller breath in, about four times a second.
    Signal out;
    constexpr int pants = 7;
    for (int i = 0; i < pants; ++i)
    {
        // A pant is 0.27 s after the one before, give or take 0.015 s of jitter, so at least 0.255
        // s. The breath in starts at 0.15 s and ends at 0.24 s, so it is over before the next puff
        // even at the closest spacing.
        const float at = static_cast<float>(i) * 0.27f + rng.Range(0, 0.015f);
        // The first and last pants are softer, so the clip eases in and out.
        const float level = i == 0 || i == pants - 1 ? 0.6f : rng.Range(0.85f, 1.0f);
        const Signal outBreath =
            Breath(Curve::Smooth({{0, 0}, {0.02f, 1}, {0.09f, 0.5f}, {0.14f, 0}}), Curve(0.85f), 0.6f, rng);
        const Signal inBreath =
            Breath(Curve::Smooth({{0, 0}, {0.03f, 0.45f}, {0.09f, 0}}), Curve(0.3f), 0.8f, rng);
        Mix(out, outBreath, at, level);
        Mix(out, inBreath, at + 0.15f, level * 0.8f);
    }
    return Room(out, 0.1f, 0.08f, 0.2f);
}

Signal ZunkoComendo(Rng& rng)
{
    // Four chews, each a soft munch and a few little kibble cracks.
    Signal out;
    for (int chew = 0; chew < 4; ++chew)
    {
        // The jitter is added to the multiple of 0.23 s and not summed up from chew to chew, so
        // the rhythm is uneven but cannot drift.
        const float at = static_cast<float>(chew) * 0.23f + rng.Range(0, 0.02f);
        Mix(out,
            Hiss(0.03f, Adsr{0.006f, 0.05f, 0, 0.05f}, Biquad::Type::LOW_PASS, Curve(420), 0.7f, rng, true),
            at, 0.7f);
        const int cracks = rng.Int(3, 6);
        for (int c = 0; c < cracks; ++c)
        {
            // Each crack draws its own centre frequency, and below its own delay and level, so the
            // crunch does not turn into one repeated tick.
            const Signal crack = Hiss(0.004f, Adsr{0.0006f, 0.006f, 0, 0.008f}, Biquad::Type::BAND_PASS,
                                      Curve(rng.Range(1800, 4200)), 1.2f, rng);
            Mix(out, crack, at + rng.Range(0, 0.07f), rng.Range(0.35f, 1.0f));
        }
    }
    // The two low-passes share a corner, so frequencies above 6500 Hz fall off twice as steeply as
    // with one. They run before Room, so the reverb is fed the softened sound.
    return Room(LowPass(LowPass(out, 6500), 6500), 0.1f, 0.08f, 0.2f);
}

Signal ZunkoBebendo(Rng& rng)
{
    // Five laps of the tongue: a little "bloop" and a splash each.
    Signal out;
    for (int lap = 0; lap < 5; ++lap)
    {
        const float at = static_cast<float>(lap) * 0.26f + rng.Range(0, 0.02f);
        // The three parts of a lap are staggered: the low bubble first, the splash 0.01 s later
        // and the higher bubble 0.025 s later. Together they read as one lap, while laps are about
        // 0.26 s apart.
        Mix(out, Bubble(rng.Range(340, 480), 0.05f, 1.2f), at, 0.8f);
        Mix(out, Bubble(rng.Range(650, 900), 0.03f, 0.8f), at + 0.025f, 0.3f);
        Mix(out,
            Hiss(0.02f, Adsr{0.003f, 0.04f, 0, 0.04f}, Biquad::Type::BAND_PASS,
                 Curve::Pitch({{0, 1500}, {0.05f, 3000}}), 1.0f, rng),
            at + 0.01f, 0.35f);
    }
    return Room(out, 0.15f, 0.12f, 0.3f);
}

// ---------------------------------------------------------------------------------------------------
// Care around the pet.

Signal Carinho(Rng& rng)
{
    // Two slow strokes over fur, with a few twinkles for the hearts.
    Signal out;
    for (int stroke = 0; stroke < 2; ++stroke)
    {
        // Held for 0.45 s and released over 0.2 s, a stroke takes about 0.65 s, as long as its
        // pitch curve. The second one starts at 0.55 s and so fades in under the end of the first.
        Signal fur = Hiss(0.45f, Adsr{0.15f, 0.2f, 0.7f, 0.2f}, Biquad::Type::BAND_PASS,
                          Curve::Pitch({{0, 1100}, {0.65f, 2100}}), 0.8f, rng, true);
        // Applied to the stroke before it is mixed, so that the bells added later stay smooth.
        Grainy(fur, rng, 120, 0.5f);
        Mix(out, fur, static_cast<float>(stroke) * 0.55f, 0.35f);
    }
    // The arpeggio starts at 0.08 s, so its bells fall at 0.08, 0.24 and 0.4 s, during the first
    // stroke.
    Mix(out, Arpeggio({"E6", "G6", "C7"}, 0.16f, 0.2f, [](float hz) { return Bell(hz, 0.8f); }), 0.08f);
    return Room(out, 0.3f, 0.15f, 0.5f);
}

Signal LimparCoco(Rng& rng)
{
    // A scoop through sand, a little pop, and a clean sparkle.
    Signal out;
    Signal sand = Hiss(0.18f, Adsr{0.02f, 0.1f, 0.6f, 0.08f}, Biquad::Type::BAND_PASS,
                       Curve::Pitch({{0, 2500}, {0.25f, 4500}}), 0.9f, rng);
    Grainy(sand, rng, 350, 0.8f);
    Mix(out, sand, 0, 0.6f);
    // The pop lands at 0.24 s, just as the sand dies away, and the sparkle waits until 0.32 s. The
    // three events follow one another and do not mask each other.
    Mix(out, Bubble(520, 0.08f, 1.5f), 0.24f, 0.6f);
    Mix(out, Arpeggio({"C6", "E6", "G6"}, 0.08f, 0.3f, [](float hz) { return Bell(hz, 0.6f); }), 0.32f);
    return Room(out, 0.3f, 0.15f, 0.5f);
}

Signal Esponja(Rng& rng)
{
    // Four soapy rubs back and forth, with little foam bubbles.
    Signal out;
    for (int rub = 0; rub < 4; ++rub)
    {
        // Rubs 0 and 2 sweep the filter up from 700 to 1400 Hz, and rubs 1 and 3 sweep it down
        // from 1300 to 750 Hz. The change of direction is what makes it sound like going back and
        // forth.
        const bool up = rub % 2 == 0;
        Signal scrub =
            Hiss(0.16f, Adsr{0.04f, 0.1f, 0.7f, 0.08f}, Biquad::Type::BAND_PASS,
                 up ? Curve::Smooth({{0, 700}, {0.22f, 1400}}) : Curve::Smooth({{0, 1300}, {0.22f, 750}}),
                 1.8f, rng, true);
        Grainy(scrub, rng, 90, 0.5f);
        Mix(out, scrub, static_cast<float>(rub) * 0.28f, 0.7f);
    }
    // The rubs start at 0, 0.28, 0.56 and 0.84 s and the last ends near 1.08 s, so bubbles drawn
    // up to 1.05 s stay within the scrubbing. Adding rubs means raising that limit too.
    for (int b = 0; b < 12; ++b)
        Mix(out, Bubble(rng.Range(1200, 2800), rng.Range(0.02f, 0.05f), 0.8f), rng.Range(0.02f, 1.05f),
            rng.Range(0.1f, 0.22f));
    return Room(out, 0.35f, 0.15f, 0.4f, 0.3f);
}

Signal Brilho(Rng& rng)
{
    // The finger's sparkle trail on the start screen: a soft, airy shimmer of tiny high bells.
    const int length = Samples(2.0f);
    // The buffer's size is the length of the loop, and it starts as silence. A bell may be placed
    // right up to the end of the two seconds, so its ring has to wrap round to the start, hence
    // MixLooped and not Mix.
    Signal out(static_cast<std::size_t>(length));
    for (int i = 0; i < 14; ++i)
        MixLooped(out, Bell(rng.Range(2600, 5200), 0.35f), rng.Range(0, 2), rng.Range(0.04f, 0.09f));
    // Returned without Room, whose fading tail would leave a dip each time the loop comes round.
    return out;
}

Signal Chuveiro(Rng& rng)
{
    // Running water: a bright hiss that flutters a little, full of tiny droplets.
    const int length = Samples(3.0f);
    Signal water(static_cast<std::size_t>(length));
    PinkNoise pink;
    for (float& x : water)
        x = pink.Next(rng);
    // 18 points over 3 s let the level wander about six times a second. For wander values from 0
    // to 1 the factor applied below goes from 0.24 to 0.3, so the flutter is slight.
    const Signal flutter = LoopedWander(rng, length, 18);
    FilterLooped(water, Biquad::Type::HIGH_PASS, 0.7f, [](std::size_t) { return 450.0f; });
    FilterLooped(water, Biquad::Type::LOW_PASS, 0.7f, [](std::size_t) { return 6000.0f; });
    for (std::size_t i = 0; i < water.size(); ++i)
        water[i] *= 0.3f * (0.8f + 0.2f * flutter[i]);
    // 180 droplets in 3 s are 60 a second, dense enough to blend into the hiss. They are added
    // after the filters and keep their own brightness.
    for (int d = 0; d < 180; ++d)
        MixLooped(water, Bubble(rng.Range(2000, 6000), rng.Range(0.006f, 0.02f), 0.3f), rng.Range(0, 3),
                  rng.Range(0.05f, 0.18f));
    for (int s = 0; s < 12; ++s)
        MixLooped(water,
                  Hiss(0.01f, Adsr{0.001f, 0.02f, 0, 0.02f}, Biquad::Type::BAND_PASS,
                       Curve(rng.Range(800, 2000)), 1.5f, rng),
                  rng.Range(0, 3), 0.3f);
    // Run last, over hiss, droplets and splashes together, so that they share one room. A reverb
    // on the hiss alone would leave the droplets sounding outside it.
    Reverb bathroom(0.35f, 0.3f, 0.2f);
    ApplyLooped(water, bathroom);
    return water;
}

Signal Ronco(Rng& rng)
{
    // A sleeping puppy: slow breaths in with a tiny snore, out with a sigh; once a little dream squeak.
    const float cycle = 3.6f;
    // Two breathing cycles of 3.6 s make a loop of 7.2 s. Having two allows the squeak to occur in
    // one of them only.
    Signal loop(static_cast<std::size_t>(Samples(2 * cycle)), 0.0f);
    for (int c = 0; c < 2; ++c)
    {
        // Within a cycle the breath in runs from 0 to 1.45 s and the breath out from 1.6 to 3.1 s,
        // which leaves half a second of rest before the next cycle at 3.6 s.
        const float at = static_cast<float>(c) * cycle;
        const Curve inhale = Curve::Smooth({{0, 0}, {0.7f, 0.5f}, {1.25f, 0.32f}, {1.45f, 0}});
        MixLooped(loop, Breath(inhale, Curve(0.15f), 0.12f, rng), at, 0.6f);
        PuppyVoice snore;
        snore.pitch = Curve::Pitch({{0, 70}, {1.45f, 82}});
        // Taken from the breath's own curve, so the snore swells and fades with the air. A change
        // to the inhale carries over to the snore without further edits, except for its pitch
        // curve, which has its own end time.
        snore.loudness = inhale.Scaled(0.6f);
        snore.openness = Curve(0.05f);
        snore.breath = 0.5f;
        snore.tilt = 1.2f;
        snore.jitter = 0.03f;
        snore.roughness = 0.3f;
        snore.roughnessHz = 17;
        MixLooped(loop, LowPass(Puppy(snore, rng), 700), at, 0.5f);
        const Curve exhale = Curve::Smooth({{0, 0}, {0.25f, 0.45f}, {1.2f, 0.15f}, {1.5f, 0}});
        MixLooped(loop, Breath(exhale, Curve(0.5f), 0.1f, rng), at + 1.6f, 0.5f);
    }
    // The squeak starts at 3.6 + 2.9 = 6.5 s, over the faint end of the second breath out, and
    // ends at 6.72 s, before the loop starts again.
    MixLooped(loop, Chirp(Curve::Pitch({{0, 1650}, {0.22f, 1450}}), 0.22f, 0), cycle + 2.9f, 0.03f);
    Reverb room(0.2f, 0.5f, 0.1f);
    ApplyLooped(loop, room);
    // Sleep is soft: no hiss on top.
    FilterLooped(loop, Biquad::Type::LOW_PASS, 0.7f, [](std::size_t) { return 2500.0f; });
    return loop;
}

Signal Casinha(Rng& rng)
{
    // Knock knock on the doghouse, then a sleepy falling music box.
    Signal out;
    Mix(out, Knock(680, 0.15f, rng), 0, 0.6f);
    Mix(out, Knock(700, 0.15f, rng), 0.13f, 0.5f);
    // The music box waits until after the second knock: its notes fall at 0.32, 0.54 and 0.76 s.
    Mix(out, Arpeggio({"G5", "E5", "C5"}, 0.22f, 0.5f, [](float hz) { return MusicBox(hz, 1.3f); }), 0.32f);
    return Room(out, 0.5f, 0.2f, 0.8f);
}

Signal Acordar(Rng&)
{
    // Waking: a bright rising music box and a small shine on top.
    Signal out = Arpeggio({"C5", "E5", "G5", "C6"}, 0.09f, 0.5f, [](float hz) { return MusicBox(hz, 1.1f); });
    // The four notes start at 0, 0.09, 0.18 and 0.27 s, so 0.36 s is the next step of the same
    // rhythm. A change to the gap should move this time with it.
    Mix(out, Bell(Hz("E6"), 0.9f), 0.36f, 0.2f);
    return Room(out, 0.5f, 0.2f, 0.8f);
}

Signal Balao(Rng& rng)
{
    // A speech balloon blowing up into place: a quick rising "bloop" with a glint.
    Signal out = Beep(Wave::SINE, Curve::Pitch({{0, 300}, {0.09f, 950}, {0.14f, 880}}), 0.1f,
                      Adsr{0.005f, 0.08f, 0.6f, 0.12f}, rng);
    // Its pitch is twice that of the first tone, 600 to 1900 Hz against 300 to 950 Hz over the
    // same 0.09 s. Being an octave above at a low level, it adds brightness and is not heard as a
    // second voice.
    Mix(out,
        Beep(Wave::TRIANGLE, Curve::Pitch({{0, 600}, {0.09f, 1900}}), 0.05f, Adsr{0.005f, 0.05f, 0.4f, 0.06f},
             rng, 3000),
        0, 0.15f);
    // Placed at 0.08 s, next to the peak of the sweep at 0.09 s, so the glint marks the moment the
    // balloon is full.
    Mix(out, Bell(Hz("A6"), 0.4f), 0.08f, 0.18f);
    return Room(out, 0.2f, 0.1f, 0.3f);
}

// ---------------------------------------------------------------------------------------------------
// Coins and the shop.

Signal Moeda(Rng&)
{
    // Two bells make the coin: a short B5, then from 0.07 s an E6 that is louder and rings twice
    // as long, so the ear is left with the upper note.
    Signal out;
    Mix(out, Bell(Hz("B5"), 0.25f), 0, 0.6f);
    Mix(out, Bell(Hz("E6"), 0.55f), 0.07f, 0.8f);
    return Room(out, 0.25f, 0.1f, 0.3f);
}

Signal Moedas(Rng& rng)
{
    // Coins counted into the purse, climbing a scale, the last one ringing.
    Signal out;
    // The scale has no F or B, so neighbouring notes are never a semitone apart and can ring into
    // each other without clashing.
    const std::initializer_list<std::string_view> scale = {"C6", "D6", "E6", "G6", "A6", "C7", "D7"};
    float at = 0;
    for (std::string_view note : scale)
    {
        Mix(out, Bell(Hz(note), 0.22f), at, rng.Range(0.38f, 0.45f));
        at += 0.07f;
    }
    // After seven steps of 0.07 s the time stands at 0.49 s, so the last coin keeps the rhythm. It
    // rings for 0.5 s against 0.22 s for the others.
    Mix(out, Bell(Hz("E7"), 0.5f), at, 0.4f);
    return Room(out, 0.25f, 0.1f, 0.3f);
}

Signal Compra(Rng& rng)
{
    // "Ka-ching": a drawer click, then a bright bell chord.
    Signal out;
    Mix(out, Knock(1200, 0.07f, rng), 0, 0.45f);
    Mix(out, Knock(900, 0.07f, rng), 0.05f, 0.35f);
    // The chord's notes start 0.015 s apart, at 0.1, 0.115 and 0.13 s: too close to be heard as a
    // tune, but softer than three bells struck at the same instant.
    float at = 0.1f;
    for (std::string_view note : {"C6", "E6", "G6"})
    {
        Mix(out, Bell(Hz(note), 0.9f), at, 0.35f);
        at += 0.015f;
    }
    Mix(out, Bell(Hz("C7"), 0.6f), 0.22f, 0.12f);
    return Room(out, 0.3f, 0.12f, 0.4f);
}

Signal LojaAbrir(Rng& rng)
{
    // The shop opens: a soft upward swish and a cheerful three-note hello.
    Signal out = Hiss(0.2f, Adsr{0.12f, 0.1f, 0.5f, 0.15f}, Biquad::Type::BAND_PASS,
                      Curve::Pitch({{0, 500}, {0.35f, 2500}}), 1.2f, rng, true);
    // Must come before the notes are mixed in, because it scales whatever is already in the
    // signal. Moved below the next call, it would turn the marimba down to 0.35 as well.
    Scale(out, 0.35f);
    Mix(out, Arpeggio({"G5", "C6", "E6"}, 0.1f, 0.5f, [&rng](float hz) { return Marimba(hz, 0.6f, rng); }),
        0.15f);
    return Room(out, 0.3f, 0.15f, 0.5f);
}

// ---------------------------------------------------------------------------------------------------
// The item carousel and the selectors.

Signal ItemAceito(Rng& rng)
{
    // A happy upward chirp and a bright bar.
    Signal out = Beep(Wave::TRIANGLE, Curve::Pitch({{0, 600}, {0.08f, 1200}}), 0.06f,
                      Adsr{0.005f, 0.05f, 0.6f, 0.06f}, rng, 4000);
    Scale(out, 0.5f);
    // The two bars, at 0.06 and 0.13 s, begin around the end of the chirp's sweep at 0.08 s and
    // continue its rise from G5 to C6.
    Mix(out, Marimba(Hz("G5"), 0.5f, rng), 0.06f, 0.6f);
    Mix(out, Marimba(Hz("C6"), 0.5f, rng), 0.13f, 0.5f);
    return Room(out, 0.25f, 0.1f, 0.3f);
}

Signal ItemNegado(Rng& rng)
{
    // A soft, low "nuh-uh".
    Signal out = Beep(Wave::TRIANGLE, Curve::Pitch({{0, 420}, {0.15f, 370}}), 0.12f,
                      Adsr{0.012f, 0.1f, 0.7f, 0.08f}, rng, 1300);
    // Held and released, the first tone lasts about 0.2 s, so this one at 0.21 s is a separate
    // syllable. It starts at 360 Hz, below the 370 Hz where the first ended, so the line keeps
    // falling.
    Mix(out,
        Beep(Wave::TRIANGLE, Curve::Pitch({{0, 360}, {0.2f, 290}}), 0.18f, Adsr{0.012f, 0.1f, 0.7f, 0.12f},
             rng, 1200),
        0.21f);
    return Room(out, 0.2f, 0.1f, 0.3f);
}

// Returned dry: a reverb tail would pile up from one repeat to the next.
Signal Carrossel(Rng& rng)
{
    // A short airy swish; it repeats while an item slides back.
    return Hiss(0.12f, Adsr{0.06f, 0.08f, 0.6f, 0.12f}, Biquad::Type::BAND_PASS,
                Curve::Pitch({{0, 600}, {0.25f, 1800}}), 1.4f, rng, true);
}

Signal Seletor(Rng& rng)
{
    // A little wooden tick with a rising blip.
    Signal out = Knock(1500, 0.08f, rng);
    // Turns down the knock alone; the blip is mixed in afterwards with its own gain.
    Scale(out, 0.6f);
    Mix(out,
        Beep(Wave::SINE, Curve::Pitch({{0, 900}, {0.05f, 1400}}), 0.04f, Adsr{0.003f, 0.03f, 0.5f, 0.05f},
             rng),
        0.01f, 0.3f);
    return Room(out, 0.2f, 0.08f, 0.2f);
}

// ---------------------------------------------------------------------------------------------------
// Buttons, pop-ups and messages.

Signal Click(Rng& rng)
{
    // A soft round pop.
    Signal out = Beep(Wave::SINE, Curve::Pitch({{0, 1400}, {0.03f, 520}}), 0.02f,
                      Adsr{0.001f, 0.04f, 0.3f, 0.05f}, rng);
    // A few milliseconds of noise at the very start give the pop its contact sound. The low-pass
    // at 3000 Hz keeps it from becoming a sharp tick.
    Mix(out, Hiss(0.002f, Adsr{0.0008f, 0.002f, 0, 0.003f}, Biquad::Type::LOW_PASS, Curve(3000), 0.7f, rng),
        0, 0.25f);
    return out;
}

Signal Boing(Rng&)
{
    // The button's hop: a springy pitch that settles as the wobble dies away.
    Signal out(static_cast<std::size_t>(Samples(0.42f)), 0.0f);
    // The release starts at the 0.22 s passed to At below and takes 0.2 s, so the envelope reaches
    // zero at 0.42 s, the length of the buffer. A change to one of the three needs the others
    // adjusted, or the end is cut or silent.
    const Adsr env{0.004f, 0.2f, 0.5f, 0.2f};
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = Seconds(i);
        // A wobble of 13 Hz whose depth begins at 13 percent and shrinks by a factor of e each
        // 0.12 s: about 4.8 percent at 0.12 s and 1.8 percent at 0.24 s.
        const float spring = 1 + 0.13f * std::exp(-t / 0.12f) * std::sin(twoPi * 13 * t);
        // The base pitch rises from 320 Hz towards 608 Hz, quickly at first: after 0.04 s it is
        // near 502 Hz. The spring factor then bends it up and down around that path.
        const float hz = 320 * (1 + 0.9f * (1 - std::exp(-t / 0.04f))) * spring;
        // The phase is summed up sample by sample because the frequency keeps changing. Computing
        // the sine from hz times t would apply each new frequency to the whole time so far and
        // bend the pitch wrongly.
        phase += twoPi * hz / sampleRate;
        // One subtraction is enough, as the pitch stays below 700 Hz and a step is a small part of
        // a turn. Taking off a full turn leaves the harmonics unbroken too, since they use whole
        // multiples of the phase.
        if (phase > twoPi)
            phase -= twoPi;
        // A little second and third harmonic so small speakers still carry it.
        out[i] =
            (std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.08f * std::sin(3 * phase)) * env.At(t, 0.22f);
    }
    return out;
}

Signal Popup(Rng&)
{
    Signal out = Bubble(420, 0.12f, 1.6f);
    // Starts at 0.05 s, inside the rising bubble, so the bell is heard as its shine and not as a
    // second event.
    Mix(out, Bell(Hz("E6"), 0.3f), 0.05f, 0.25f);
    return Room(out, 0.2f, 0.1f, 0.3f);
}

Signal Mensagem(Rng& rng)
{
    // The speech panel slides in: a little swish and a friendly two-note chime.
    Signal out = Hiss(0.1f, Adsr{0.08f, 0.08f, 0.5f, 0.1f}, Biquad::Type::BAND_PASS,
                      Curve::Pitch({{0, 400}, {0.2f, 1600}}), 1.2f, rng, true);
    Scale(out, 0.3f);
    // The chime rises a fourth, from G5 to C6, and its two bells overlap: the first rings for 0.6
    // s and the second joins after 0.1 s.
    Mix(out, Bell(Hz("G5"), 0.6f), 0.1f, 0.5f);
    Mix(out, Bell(Hz("C6"), 0.7f), 0.2f, 0.5f);
    return Room(out, 0.3f, 0.12f, 0.4f);
}

Signal Presente(Rng& rng)
{
    // A gift opens: a music-box arpeggio with a shower of small glints.
    Signal out =
        Arpeggio({"C6", "E6", "G6", "C7"}, 0.08f, 0.45f, [](float hz) { return MusicBox(hz, 1.2f); });
    // A named list, because its elements must outlive the loop that reads them through begin().
    const std::initializer_list<std::string_view> glints = {"E7", "G7", "C7", "A6", "D7"};
    for (int g = 0; g < 10; ++g)
    {
        // The 5 is the number of notes in the list and has to change with it, or the index would
        // run past the end or skip notes. Ten glints go through the list twice; the random start
        // times scatter their order.
        const std::string_view note = *(glints.begin() + g % 5);
        Mix(out, Bell(Hz(note), 0.3f), rng.Range(0.3f, 1.0f), rng.Range(0.05f, 0.1f));
    }
    return Room(out, 0.45f, 0.18f, 0.7f);
}

// ---------------------------------------------------------------------------------------------------
// Minigames.

Signal MemoriaVirar(Rng& rng)
{
    // A quick flick and the soft knock of the cover turning over.
    Signal out = Hiss(0.03f, Adsr{0.003f, 0.05f, 0.2f, 0.05f}, Biquad::Type::BAND_PASS,
                      Curve::Pitch({{0, 1800}, {0.08f, 3500}}), 1.0f, rng);
    Scale(out, 0.5f);
    // The knock comes 0.035 s after the flick starts, so the cover is heard to move first and land
    // second.
    Mix(out, Knock(520, 0.12f, rng), 0.035f, 0.55f);
    return Room(out, 0.2f, 0.08f, 0.2f);
}

Signal Cavar(Rng& rng)
{
    // Two quick scrapes of paws in dry dirt and a few crumbs falling back.
    Signal out;
    for (int scrape = 0; scrape < 2; ++scrape)
    {
        Signal dirt = Hiss(0.09f, Adsr{0.01f, 0.06f, 0.5f, 0.06f}, Biquad::Type::BAND_PASS,
                           Curve::Pitch({{0, 900}, {0.15f, 2200}}), 0.8f, rng);
        // A depth of 0.9 lets the level drop to a tenth between grains, far rougher than the fur
        // in Carinho, which goes down to half.
        Grainy(dirt, rng, 420, 0.9f);
        Mix(out, dirt, static_cast<float>(scrape) * 0.17f, 0.7f);
    }
    // The crumbs rise from 260 to 470 Hz in steps of 70 Hz, at 0.3, 0.35, 0.4 and 0.45 s. The
    // second scrape ends near 0.32 s, so they are heard in the quiet after it.
    for (int crumb = 0; crumb < 4; ++crumb)
        Mix(out, Knock(260 + 70 * static_cast<float>(crumb), 0.05f, rng),
            0.3f + 0.05f * static_cast<float>(crumb), 0.25f);
    return Room(out, 0.2f, 0.08f, 0.2f);
}

Signal MemoriaAcerto(Rng& rng)
{
    Signal out =
        Arpeggio({"C5", "E5", "G5", "C6"}, 0.07f, 0.6f, [&rng](float hz) { return Marimba(hz, 0.6f, rng); });
    // The bell comes 0.03 s after the last marimba note at 0.21 s and an octave above it, so it
    // colours that note.
    Mix(out, Bell(Hz("C7"), 0.5f), 0.24f, 0.12f);
    return Room(out, 0.3f, 0.12f, 0.4f);
}

Signal MemoriaErro(Rng& rng)
{
    // A gentle "uh-oh", a third down.
    const Adsr env{0.02f, 0.1f, 0.8f, 0.12f};
    Signal out = Beep(Wave::TRIANGLE, Curve(Hz("E5")), 0.13f, env, rng, 1600);
    // The pitch holds C5 for 0.2 s and then sags by 3 percent, about half a semitone, from roughly
    // 523 to 508 Hz. The slight droop gives the "oh" its regret.
    Mix(out,
        Beep(Wave::TRIANGLE, Curve::Pitch({{0, Hz("C5")}, {0.2f, Hz("C5")}, {0.32f, Hz("C5") * 0.97f}}), 0.3f,
             env, rng, 1500, Vibrato{5, 0.25f, 0.1f}),
        0.2f);
    return Room(out, 0.25f, 0.1f, 0.3f);
}

Signal Vitoria(Rng& rng)
{
    // A little fanfare ending on a strummed chord and sparkles.
    const auto marimba = [&rng](float hz) { return Marimba(hz, 0.7f, rng); };
    Signal out;
    // The times below are counted in this step, so changing it alters the tempo of the whole
    // phrase. The first three notes fall on steps 0 to 2, step 3 is a rest, two more come on 4 and
    // 5, and the final note lands on step 6, at 0.66 s.
    const float step = 0.11f;
    Mix(out, Arpeggio({"C5", "E5", "G5"}, step, 0.6f, marimba), 0);
    Mix(out, Arpeggio({"E5", "G5"}, step, 0.6f, marimba), 4 * step);
    Mix(out, Marimba(Hz("C6"), 1.2f, rng), 6 * step, 0.7f);
    // The strummed chord starts together with the final marimba note and spreads over 0.06 s, the
    // lowest string first.
    float at = 6 * step;
    for (std::string_view note : {"C4", "E4", "G4", "C5"})
    {
        Mix(out, Pluck(Hz(note), 1.4f, 0.45f, rng), at, 0.3f);
        at += 0.02f;
    }
    const std::initializer_list<std::string_view> sparkles = {"C7", "G6", "E7", "C7", "G7"};
    // The sparkles begin 0.12 s after the chord, once its attack is over. Their gaps are drawn and
    // summed, so they have no fixed beat.
    at = 6 * step + 0.12f;
    for (std::string_view note : sparkles)
    {
        Mix(out, Bell(Hz(note), 0.5f), at, 0.1f);
        at += rng.Range(0.1f, 0.18f);
    }
    return Room(out, 0.4f, 0.18f, 0.8f);
}

Signal Pulo(Rng& rng)
{
    // A rising "bwip".
    const Curve pitch = Curve::Pitch({{0, 330}, {0.12f, 880}});
    const Adsr env{0.005f, 0.1f, 0.6f, 0.1f};
    // The square wave is filtered at 1200 Hz and reduced to a quarter: it adds some edge, while
    // the sine mixed in below carries the sound. Both use the same pitch and envelope, so they
    // fuse into one voice.
    Signal out = Beep(Wave::SQUARE, pitch, 0.1f, env, rng, 1200);
    Scale(out, 0.25f);
    Mix(out, Beep(Wave::SINE, pitch, 0.1f, env, rng), 0, 0.7f);
    return out;
}

// Left without Room, as a flap can be triggered in quick succession and stays crisp without a
// tail.
Signal BaterAsas(Rng& rng)
{
    // One flap of little wings: a soft "fwup".
    Signal out = Hiss(0.05f, Adsr{0.012f, 0.06f, 0.3f, 0.08f}, Biquad::Type::BAND_PASS,
                      Curve::Pitch({{0, 400}, {0.1f, 1200}}), 0.9f, rng, true);
    Mix(out,
        Beep(Wave::SINE, Curve::Pitch({{0, 500}, {0.08f, 720}}), 0.04f, Adsr{0.008f, 0.04f, 0.4f, 0.05f},
             rng),
        0, 0.12f);
    return out;
}

Signal Premio(Rng&)
{
    // A prize picked up: a quick bright "pling".
    Signal out = Arpeggio({"G5", "C6", "E6"}, 0.05f, 0.5f, [](float hz) { return Bell(hz, 0.4f); });
    return Room(out, 0.25f, 0.1f, 0.3f);
}

Signal Batida(Rng& rng)
{
    // A cartoon "bonk": a soft thump and a wobbly falling tone, no crash.
    Signal out = Thump(140, 0.3f);
    // Lowers the thump before the wobble and the noise are added, so their gains are not affected
    // by it.
    Scale(out, 0.8f);
    Mix(out,
        Beep(Wave::SINE, Curve::Pitch({{0, 520}, {0.28f, 250}}), 0.2f, Adsr{0.004f, 0.1f, 0.6f, 0.12f}, rng,
             0, Vibrato{17, 1.0f, 0.02f}),
        0.01f, 0.35f);
    Mix(out,
        Hiss(0.04f, Adsr{0.003f, 0.05f, 0.2f, 0.05f}, Biquad::Type::LOW_PASS, Curve(1200), 0.7f, rng, true),
        0, 0.3f);
    return out;
}

Signal FimDeJogo(Rng& rng)
{
    // "That's it!": three soft falling notes that still end at home, over a gentle chord.
    const Adsr env{0.015f, 0.12f, 0.75f, 0.2f};
    Signal out;
    Mix(out, Beep(Wave::TRIANGLE, Curve(Hz("E5")), 0.18f, env, rng, 1800), 0, 0.6f);
    // Notes start 0.25 s apart but last about 0.38 s with their release, so each fades under the
    // next and the line sounds connected.
    Mix(out, Beep(Wave::TRIANGLE, Curve(Hz("D5")), 0.18f, env, rng, 1800), 0.25f, 0.6f);
    Mix(out, Beep(Wave::TRIANGLE, Curve(Hz("C5")), 0.6f, env, rng, 1800, Vibrato{5, 0.3f, 0.15f}), 0.5f,
        0.65f);
    // The chord enters at 0.45 s, slightly ahead of the closing C5 at 0.5 s, so the last note
    // settles onto a harmony that is already swelling.
    for (std::string_view note : {"C4", "E4", "G4"})
        Mix(out, Pad(Hz(note), 1.1f, rng), 0.45f, 0.25f);
    return Room(out, 0.35f, 0.12f, 0.5f);
}

Signal NovoRecorde(Rng& rng)
{
    // A new record: a fast climbing cascade, a full chord and a twinkling trill.
    Signal out = Arpeggio({"C5", "E5", "G5", "C6", "E6", "G6"}, 0.07f, 0.5f,
                          [&rng](float hz) { return Marimba(hz, 0.6f, rng); });
    // The six notes of the cascade start at 0 to 0.35 s, so the chord follows at about the next
    // step. The strum, the bell and the trill are placed relative to this time and move with it.
    const float chordAt = 0.45f;
    int n = 0;
    for (std::string_view note : {"C4", "G4", "C5", "E5"})
        Mix(out, Pluck(Hz(note), 1.5f, 0.5f, rng), chordAt + 0.02f * static_cast<float>(n++), 0.3f);
    Mix(out, Bell(Hz("C7"), 1.2f), chordAt, 0.25f);
    // The trill alternates G6 and C7 from 0.65 to 1.14 s. Its level falls in a straight line from
    // 0.12 to about 0.053 at t = 7; with more than 13 notes the factor would go below zero.
    for (int t = 0; t < 8; ++t)
        Mix(out, Bell(Hz(t % 2 == 0 ? "G6" : "C7"), 0.3f), chordAt + 0.2f + 0.07f * static_cast<float>(t),
            0.12f * (1 - 0.08f * static_cast<float>(t)));
    return Room(out, 0.45f, 0.18f, 0.8f);
}

Signal RelogioTique(Rng& rng)
{
    // Two knocks an octave apart, struck at the same moment, fuse into one tick: the high one
    // gives the click and the low one some body.
    Signal out = Knock(2100, 0.05f, rng);
    Mix(out, Knock(1050, 0.06f, rng), 0, 0.4f);
    return out;
}

Signal TempoTerminando(Rng& rng)
{
    // Time is nearly up: four gentle beeps, the last one higher.
    Signal out;
    const Adsr env{0.006f, 0.05f, 0.7f, 0.1f};
    for (int b = 0; b < 4; ++b)
    {
        const float hz = b == 3 ? Hz("D6") : Hz("A5");
        Signal beep = Beep(Wave::SINE, Curve(hz), 0.08f, env, rng);
        // The octave goes into the beep before the beep goes into the output, so the final level
        // scales both and the timbre is the same for all four.
        Mix(beep, Beep(Wave::SINE, Curve(hz * 2), 0.05f, env, rng), 0, 0.12f);
        // The beeps start at 0, 0.5, 1 and 1.5 s; the last is both higher and louder, to stand out
        // as the final warning.
        Mix(out, beep, 0.5f * static_cast<float>(b), b == 3 ? 0.8f : 0.65f);
    }
    return Room(out, 0.25f, 0.1f, 0.3f);
}

// ---------------------------------------------------------------------------------------------------
// Tutorial.

Signal TutorialPasso(Rng&)
{
    Signal out;
    Mix(out, Bell(Hz("G5"), 0.9f), 0, 0.5f);
    // The second bell is a fifth above the first and starts while that one is still ringing, so
    // the two end as a chord.
    Mix(out, Bell(Hz("D6"), 1.0f), 0.12f, 0.55f);
    return Room(out, 0.4f, 0.15f, 0.6f);
}

Signal TutorialConcluido(Rng&)
{
    Signal out = Arpeggio({"C6", "E6", "G6", "C7"}, 0.1f, 0.45f, [](float hz) { return MusicBox(hz, 1.4f); });
    // The music box plays at 0, 0.1, 0.2 and 0.3 s, so the chord at 0.4 s falls on the next beat.
    // Its notes lie an octave below the first three of the melody.
    for (std::string_view note : {"C5", "E5", "G5"})
        Mix(out, Bell(Hz(note), 1.3f), 0.4f, 0.25f);
    return Room(out, 0.45f, 0.18f, 0.8f);
}

// ---------------------------------------------------------------------------------------------------
// Environments.

/// A bird's call: 0 "tweet-tweet", 1 a quick falling trill, 2 a two-note whistle.
Signal BirdCall(Rng& rng, int species)
{
    Signal out;
    switch (species)
    {
    case 0:
    {
        // The base is drawn once per call, so the chirps of one bird match while two birds differ.
        // With a base of 3000 Hz a chirp leaps to 4050 Hz and settles at 3450 Hz.
        const float base = rng.Range(2800, 3600);
        const int chirps = rng.Int(2, 3);
        for (int c = 0; c < chirps; ++c)
            Mix(out, Chirp(Curve::Pitch({{0, base}, {0.03f, base * 1.35f}, {0.07f, base * 1.15f}}), 0.07f),
                0.16f * static_cast<float>(c));
        break;
    }
    case 1:
    {
        float pitch = rng.Range(4000, 4800);
        const int chirps = rng.Int(6, 9);
        for (int c = 0; c < chirps; ++c)
        {
            Mix(out, Chirp(Curve::Pitch({{0, pitch * 1.1f}, {0.035f, pitch * 0.85f}}), 0.035f),
                0.05f * static_cast<float>(c), 1 - 0.05f * static_cast<float>(c));
            // The drop compounds: a trill that starts at 4400 Hz is near 3174 Hz after eight
            // chirps. The level falls by 0.05 a chirp alongside it, to 0.6 by then.
            pitch *= 0.96f;
        }
        break;
    }
    // Takes species 2 and also any other number, so an unknown species still gives a call and not
    // an empty signal.
    default:
    {
        const float base = rng.Range(3500, 4100);
        Mix(out, Chirp(Curve::Pitch({{0, base}, {0.28f, base * 0.97f}}), 0.28f, 0.03f), 0);
        Mix(out, Chirp(Curve::Pitch({{0, base * 0.83f}, {0.32f, base * 0.8f}}), 0.32f, 0.03f), 0.33f);
        break;
    }
    }
    return out;
}

Signal AmbienteQuintal(Rng& rng)
{
    // The backyard: a soft breeze that comes and goes, leaves stirring in the gusts, a few birds around.
    const float seconds = 24;
    const int length = Samples(seconds);
    // Nine and seven points over 24 s make both curves change slowly, about every three seconds.
    // As the counts differ, strength and colour of the wind do not move in step.
    const Signal gust = LoopedWander(rng, length, 9);
    const Signal tone = LoopedWander(rng, length, 7);

    Signal breeze(static_cast<std::size_t>(length));
    PinkNoise pink;
    for (float& x : breeze)
        x = pink.Next(rng);
    // The cutoff follows the gusts: 250 Hz in a lull and up to 900 Hz when both curves are at 1,
    // so stronger wind also sounds brighter.
    FilterLooped(breeze, Biquad::Type::LOW_PASS, 0.7f,
                 [&](std::size_t i) { return 250 + 650 * tone[i] * gust[i]; });
    FilterLooped(breeze, Biquad::Type::HIGH_PASS, 0.7f, [](std::size_t) { return 90.0f; });

    Signal leaves(static_cast<std::size_t>(length));
    for (float& x : leaves)
        x = rng.Bipolar();
    FilterLooped(leaves, Biquad::Type::BAND_PASS, 0.6f, [](std::size_t) { return 3500.0f; });
    // 60 points a second break the steady noise into single rustles.
    const Signal rustle = LoopedWander(rng, length, static_cast<int>(seconds * 60));

    Signal mix(static_cast<std::size_t>(length), 0.0f);
    for (std::size_t i = 0; i < mix.size(); ++i)
    {
        const float g = gust[i];
        // The square and the cube make the leaves fade much faster than the wind. At g = 1 the
        // factors are 1.6 and 0.12; at g = 0.5 the breeze still has 0.7 but the leaves only 0.015,
        // so they are heard in the gusts.
        mix[i] = breeze[i] * (0.25f + 0.75f * g * g) * 1.6f + leaves[i] * 0.12f * g * g * g * rustle[i];
    }

    Signal birds(static_cast<std::size_t>(length), 0.0f);
    constexpr int calls = 8;
    for (int c = 0; c < calls; ++c)
    {
        // The loop is divided into eight slots of 3 s, with one call in each. Call 2, for example,
        // starts between 6.3 and 8.4 s. Drawing from 0.1 to 0.8 of a slot keeps starts at least
        // 0.9 s apart, so the calls are spread out but not regular.
        const float at = (static_cast<float>(c) + rng.Range(0.1f, 0.8f)) * seconds / calls;
        MixLooped(birds, BirdCall(rng, rng.Int(0, 2)), at, rng.Range(0.25f, 0.55f));
    }
    // Distance is made from dulled highs, added reverb and the low gain at the end. The birds have
    // their own buffer for this, so the breeze and leaves stay dry and near.
    OnePole distance(OnePole::Type::LOW_PASS, 7000);
    ApplyLooped(birds, distance);
    Reverb outdoors(0.5f, 0.5f, 0.3f, 0.03f);
    ApplyLooped(birds, outdoors);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += 0.35f * birds[i];
    return mix;
}

Signal AmbienteCozinha(Rng& rng)
{
    // The kitchen: a quiet room with the fridge's hum, a pot simmering now and then, a cup or spoon clinking.
    const float seconds = 24;
    const int length = Samples(seconds);
    Signal mix(static_cast<std::size_t>(length), 0.0f);

    BrownNoise brown;
    for (float& x : mix)
        x = brown.Next(rng) * 0.5f;
    // The two filters leave a band of about 40 to 300 Hz: a low room tone without the slow,
    // inaudible swings that brown noise is full of.
    FilterLooped(mix, Biquad::Type::LOW_PASS, 0.7f, [](std::size_t) { return 300.0f; });
    FilterLooped(mix, Biquad::Type::HIGH_PASS, 0.7f, [](std::size_t) { return 40.0f; });

    // A breath of room air, so small speakers hear more than the fridge.
    Signal air(mix.size());
    PinkNoise pink;
    for (float& x : air)
        x = pink.Next(rng);
    FilterLooped(air, Biquad::Type::BAND_PASS, 0.6f, [](std::size_t) { return 700.0f; });
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += 0.12f * air[i];

    // The hum's partials complete whole cycles in the loop, so it joins seamlessly.
    const Signal swell = LoopedWander(rng, length, 5);
    for (std::size_t i = 0; i < mix.size(); ++i)
    {
        const float t = Seconds(i);
        // In 24 s the 100 Hz partial completes 2400 cycles, and the others are multiples of it. A
        // length of 24.005 s would stop it half a cycle off and click at the join, so a new length
        // must keep the count whole.
        const float hum = std::sin(twoPi * 100 * t) + 0.35f * std::sin(twoPi * 200 * t) +
                          0.12f * std::sin(twoPi * 300 * t) + 0.05f * std::sin(twoPi * 400 * t);
        mix[i] += 0.02f * (0.8f + 0.2f * swell[i]) * hum;
    }

    Signal events(static_cast<std::size_t>(length), 0.0f);
    constexpr int clinks = 7;
    for (int c = 0; c < clinks; ++c)
    {
        // Seven slots of about 3.4 s hold one event each, placed at random between 0.1 and 0.8 of
        // the slot, so clinks neither bunch up nor leave a long silence.
        const float at = (static_cast<float>(c) + rng.Range(0.1f, 0.8f)) * seconds / clinks;
        const int kind = rng.Int(0, 2);
        if (kind == 0) // a cup set down
            MixLooped(events, Clink(rng.Range(1800, 2600), 0.45f, rng), at, rng.Range(0.2f, 0.3f));
        else if (kind == 1) // a spoon tapping a cup
            for (int k = 0; k < 2; ++k)
                MixLooped(events, Clink(rng.Range(2600, 3200), 0.3f, rng), at + 0.13f * static_cast<float>(k),
                          0.15f);
        else // cutlery
            for (int k = 0; k < 3; ++k)
                MixLooped(events, Clink(rng.Range(3000, 4300), 0.2f, rng), at + rng.Range(0, 0.15f), 0.1f);
    }
    // Two spells of simmering, 22 bubbles each, start within 3 to 6.5 s and 15 to 18.5 s. The pot
    // is quiet in between, and twelve seconds from one start to the next also holds across the
    // loop's join.
    for (float start : {3.0f, 15.0f})
        for (int b = 0; b < 22; ++b)
            MixLooped(events, LowPass(Bubble(rng.Range(180, 420), rng.Range(0.04f, 0.09f), 0.8f), 2000),
                      start + rng.Range(0, 3.5f), rng.Range(0.1f, 0.28f));
    // Only the clinks and bubbles go through the reverb; the hum and room noise are already spread
    // evenly and are added dry.
    Reverb kitchen(0.35f, 0.3f, 0.25f);
    ApplyLooped(events, kitchen);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += 0.5f * events[i];
    return mix;
}

Signal AmbientePetshop(Rng& rng)
{
    // The pet shop: the aquarium's pump and its stream of bubbles, trickling water, a canary far off.
    const float seconds = 24;
    const int length = Samples(seconds);
    Signal mix(static_cast<std::size_t>(length), 0.0f);

    PinkNoise pink;
    for (float& x : mix)
        x = pink.Next(rng);
    FilterLooped(mix, Biquad::Type::BAND_PASS, 1.0f, [](std::size_t) { return 180.0f; });
    // Six points in 24 s vary the pump's level slowly and by 15 percent at most, so it hums
    // steadily without sounding frozen.
    const Signal pump = LoopedWander(rng, length, 6);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] *= 0.5f * (0.85f + 0.15f * pump[i]);

    Signal trickle(static_cast<std::size_t>(length));
    for (float& x : trickle)
        x = rng.Bipolar();
    FilterLooped(trickle, Biquad::Type::BAND_PASS, 0.5f, [](std::size_t) { return 3000.0f; });
    // 40 points a second, squared where they are used: half strength becomes a quarter, so the
    // trickle comes in short spurts with near silence between.
    const Signal gurgle = LoopedWander(rng, length, static_cast<int>(seconds * 40));
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += trickle[i] * 0.05f * gurgle[i] * gurgle[i];

    Signal water(static_cast<std::size_t>(length), 0.0f);
    // 24 s at 14 a second give 336 small bubbles. The rate is per second so that a longer loop
    // keeps the same density.
    for (int b = 0; b < static_cast<int>(seconds * 14); ++b)
        MixLooped(water, Bubble(rng.Range(700, 2200), rng.Range(0.012f, 0.035f), rng.Range(0.5f, 1.2f)),
                  rng.Range(0, seconds), rng.Range(0.05f, 0.18f));
    // Larger, lower bubbles come one at a time, 1.5 to 3 s after the last. Starting at 0.5 s and
    // stopping before 23.5 s leaves a full second between the last and the first across the join.
    for (float at = 0.5f; at < seconds - 0.5f; at += rng.Range(1.5f, 3.0f))
        MixLooped(water, Bubble(rng.Range(280, 520), rng.Range(0.08f, 0.14f), 0.9f), at, 0.3f);
    // One trill in each third of the loop: the middle one starts between 9.6 and 13.6 s. The
    // low-pass and the gain of 0.12 put the bird at the far end of the shop.
    for (int c = 0; c < 3; ++c)
        MixLooped(water, LowPass(BirdCall(rng, 1), 6000),
                  (static_cast<float>(c) + rng.Range(0.2f, 0.7f)) * seconds / 3, 0.12f);
    Reverb shop(0.4f, 0.4f, 0.25f);
    ApplyLooped(water, shop);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += water[i];
    return mix;
}

// ---------------------------------------------------------------------------------------------------
// Music.

Signal Musica(Rng& rng)
{
    // A cheerful tune in C, 120 beats a minute, 16 bars of eighth notes: 32 s, then it starts again.
    // Form A A' B A'', the last bar leading back into the first.
    Sequencer song(120, 2, 16 * 8, true, rng);
    // Eight tokens make a bar and 16 bars make 128, the number of steps given to the sequencer. A
    // token added to a bar has to be paid for by removing another, or everything after it slips
    // against the chords and drums.
    const std::string melody =
        "G4 - C5 - E5 - G5 - | A5 - G5 - E5 - . . | F5 - A5 - G5 - F5 - | E5 - D5 - - - . . |"
        "G4 - C5 - E5 - G5 - | A5 - C6 - A5 - G5 - | F5 - A5 - G5 - B4 - | C5 - - - . . . . |"
        "A5 - A5 G5 F5 - A5 - | G5 - E5 - C5 - E5 - | F5 - F5 E5 D5 - F5 - | E5 - D5 - B4 - D5 - |"
        "G4 - C5 - E5 - G5 - | A5 - G5 - E5 - C5 - | D5 - F5 - E5 - D5 - | C5 - - - E4 - F4 - |";
    // 32 tokens of four steps cover the same 128 steps as the melody. Here a bar line closes a
    // group of four bars, and "F G" without a dash puts two chords into one bar.
    const std::string chords = "C - Am - F - G - | C - Am - F G C - | F - C - Dm - G - | C - Am - F G C - ";
    // Silent except for the third row, which repeats the melody's B part note for note. An edit to
    // that part has to be made in both strings.
    const std::string sparkle =
        ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |"
        ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |"
        "A5 - A5 G5 F5 - A5 - | G5 - E5 - C5 - E5 - | F5 - F5 E5 D5 - F5 - | E5 - D5 - B4 - D5 - |"
        ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |";

    // The lambda ignores the note's written length and lets the bar ring for 0.6 s, as a struck
    // bar would.
    song.Melody(
        melody, [](float hz, float, float v, Rng& r) { return Gain(Marimba(hz, 0.6f, r), v); }, 0.5f, 0.3f);
    song.Melody(
        sparkle, [](float hz, float, float v, Rng&) { return Gain(Bell(hz, 0.6f), v); }, 0.09f, 0.5f, 12);
    // Chord tokens are half bars (4 steps); a strum on every beat, the off-beats softer.
    song.Chords(
        chords, 4, "x o x o",
        [](float hz, float seconds, float v, Rng& r)
        { return Gain(Pluck(hz, seconds + 0.05f, 0.35f, r), v); },
        0.32f, 0.25f, 0.012f);
    // Reads the same chord string as the strum, so bass and harmony cannot disagree.
    song.Bass(
        chords, 4, "x . . . f . . .",
        [](float hz, float seconds, float v, Rng& r) { return Gain(SoftBass(hz, seconds, r), v); }, 0.4f,
        0.05f);
    // The three drum patterns are one bar of eight steps each. Thump, knock and hiss sit on
    // different steps: the hiss takes the odd positions between the beats, the others fall on
    // beats.
    song.Drums(
        "x . . . o . . .", [](float v, Rng&) { return Gain(Thump(60, 0.25f), v); }, 0.22f, 0);
    song.Drums(
        ". . x . . . x .", [](float v, Rng& r) { return Gain(Knock(1700, 0.05f, r), v); }, 0.06f, 0.3f);
    song.Drums(
        ". o . o . o . o",
        [](float v, Rng& r)
        {
            return Gain(
                Hiss(0.01f, Adsr{0.004f, 0.04f, 0.1f, 0.04f}, Biquad::Type::HIGH_PASS, Curve(6000), 0.7f, r),
                v);
        },
        0.05f, 0.2f);
    Reverb room(0.45f, 0.4f, 0.25f, 0.02f);
    return song.Render(room);
}

Signal Dormindo(Rng& rng)
{
    // The lullaby while Zunko sleeps: a music box over a soft pad in F, 3/4 at 66 beats a minute, 12 bars.
    Sequencer lullaby(66, 2, 12 * 6, true, rng);
    // Six tokens to a bar and 12 bars give the 72 steps of the lullaby. At 66 beats a minute a
    // step is about 0.45 s, so the loop lasts nearly 33 s.
    const std::string melody = "C6 - A5 - F5 - | D6 - - - Bb5 - | C6 - A5 - F5 - | G5 - - - - - |"
                               "A5 - C6 - A5 - | Bb5 - D6 - Bb5 - | A5 - G5 - E5 - | F5 - - - - - |"
                               "D6 - C6 - Bb5 - | A5 - - - C6 - | Bb5 - A5 - G5 - | F5 - - - - - |";
    // Half-bar chord slots (3 steps), so "Gm C" shares a bar.
    const std::string chords = "F - | Bb - | F - | C - | F - | Bb - | Gm C | F - | Bb - | F - | Gm C | F -";
    // Notes ring for 2.2 s whatever their written length, close to five steps, so the melody's
    // notes melt into one another.
    lullaby.Melody(
        melody, [](float hz, float, float v, Rng&) { return Gain(MusicBox(hz, 2.2f), v); }, 0.5f, 0.45f);
    // The pad sounds at each change of chord and holds until the next.
    lullaby.Chords(
        chords, 3, "x . . ~ . .",
        [](float hz, float seconds, float v, Rng& r) { return Gain(Pad(hz, seconds + 0.4f, r), v); }, 0.35f,
        0.4f);
    // Shares the chord string with the pad: 24 slots of three steps, again 72 in all.
    lullaby.Bass(
        chords, 3, "x . . . . .",
        [](float hz, float seconds, float v, Rng& r) { return Gain(SoftBass(hz, seconds, r), v); }, 0.3f,
        0.1f);
    Reverb nursery(0.7f, 0.5f, 0.35f, 0.03f);
    return LowPass(lullaby.Render(nursery), 9000);
}

// ---------------------------------------------------------------------------------------------------

std::uint64_t Seed(std::string_view name)
{
    // FNV-1a of the name.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Hashing the name gives a seed that is the same on every run and platform, which std::hash
    // does not promise.
    for (char c : name)
    {
        // Through unsigned char, because plain char may be signed: a byte above 127 would then be
        // extended with ones and change the upper bits of the hash as well.
        hash ^= static_cast<unsigned char>(c);
        // The product is meant to overflow; unsigned arithmetic wraps modulo 2^64, as the hash
        // requires.
        hash *= 0x100000001b3ull;
    }
    return hash;
}

} // namespace

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid. A new sound needs a function that takes an Rng& and returns a Signal, plus a
// row here.
const std::vector<Recipe>& Recipes()
{
    constexpr Kind ONE = Kind::ONE_SHOT;
    constexpr Kind LOOP = Kind::LOOP;
    // name, kind, peak dBFS (loops; effects are levelled by loudness), what it is, how it is made
    static const std::vector<Recipe> recipes = {
        // The puppy (ZunkoAudios).
        {"zunko_latido", ONE, -3, "bark: two quick puppy yips", ZunkoLatido},
        {"zunko_latido_bravo", ONE, -3, "cross bark (refusal): a small grumble and one firm arf",
         ZunkoLatidoBravo},
        {"zunko_gemido_feliz", ONE, -3, "happy whine, rising", ZunkoGemidoFeliz},
        {"zunko_gemido_neutro", ONE, -3, "curious little \"hm?\"", ZunkoGemidoNeutro},
        {"zunko_gemido_triste", ONE, -3, "sad whimper, two falling whines", ZunkoGemidoTriste},
        {"zunko_respiracao", ONE, -4, "happy panting with the tongue out", ZunkoRespiracao},
        {"zunko_comendo", ONE, -3, "munching and crunching kibble", ZunkoComendo},
        {"zunko_bebendo", ONE, -3, "lapping water", ZunkoBebendo},
        // Care.
        {"carinho", ONE, -4, "stroking the fur, with twinkles", Carinho},
        {"limpar_coco", ONE, -3, "litter box: a scoop of sand and a clean sparkle", LimparCoco},
        {"esponja", ONE, -3, "soapy sponge scrubbing with foam bubbles", Esponja},
        {"chuveiro", LOOP, -8, "shower water running", Chuveiro},
        {"brilho", LOOP, -14, "the finger's sparkle trail on the start screen: a soft shimmer", Brilho},
        {"ronco", LOOP, -9, "sleeping puppy breathing with a tiny snore", Ronco},
        {"casinha", ONE, -3, "doghouse: knock knock and a sleepy chime", Casinha},
        {"acordar", ONE, -3, "waking up: a bright rising chime", Acordar},
        {"balao", ONE, -3, "warning balloon pops into view", Balao},
        // Coins and shop.
        {"moeda", ONE, -3, "one coin earned", Moeda},
        {"moedas", ONE, -3, "coins counted up", Moedas},
        {"compra", ONE, -3, "buying: ka-ching", Compra},
        {"loja_abrir", ONE, -3, "the shop opens", LojaAbrir},
        // Carousel and selectors.
        {"item_aceito", ONE, -3, "dragged item accepted", ItemAceito},
        {"item_negado", ONE, -3, "dragged item refused", ItemNegado},
        {"carrossel", ONE, -5, "carousel slide swish", Carrossel},
        {"seletor", ONE, -4, "selector step tick", Seletor},
        // Buttons, pop-ups, messages.
        {"click", ONE, -4, "button click: a soft pop", Click},
        {"boing", ONE, -3, "button hop: a springy boing", Boing},
        {"popup", ONE, -3, "pop-up opens", Popup},
        {"mensagem", ONE, -3, "message panel slides in", Mensagem},
        {"presente", ONE, -3, "gift opens: sparkling music box", Presente},
        // Minigames.
        {"memoria_virar", ONE, -3, "memory game: a cover turns over", MemoriaVirar},
        {"cavar", ONE, -3, "memory game: digging in the dirt", Cavar},
        {"memoria_acerto", ONE, -3, "memory game: match / turn won", MemoriaAcerto},
        {"memoria_erro", ONE, -3, "memory game: wrong hole, a gentle uh-oh", MemoriaErro},
        {"vitoria", ONE, -3, "game won: a little fanfare", Vitoria},
        {"pulo", ONE, -3, "jump", Pulo},
        {"bater_asas", ONE, -3, "flap", BaterAsas},
        {"premio", ONE, -3, "prize picked up", Premio},
        {"batida", ONE, -3, "bumped into an obstacle: a soft cartoon bonk", Batida},
        {"fim_de_jogo", ONE, -3, "game over, friendly", FimDeJogo},
        {"novo_recorde", ONE, -3, "new record", NovoRecorde},
        {"relogio_tique", ONE, -6, "clock tick", RelogioTique},
        {"lib_tempo_terminando", ONE, -3, "time running out: four beeps", TempoTerminando},
        // Tutorial.
        {"tutorial_passo", ONE, -3, "tutorial step done: a soft chime", TutorialPasso},
        {"tutorial_concluido", ONE, -3, "tutorial finished", TutorialConcluido},
        // Environments and music.
        {"ambiente_quintal", LOOP, -14, "backyard: breeze, leaves and birds", AmbienteQuintal},
        {"ambiente_cozinha", LOOP, -16.5f, "kitchen: soft hum, a simmering pot, clinks", AmbienteCozinha},
        {"ambiente_petshop", LOOP, -11.5f, "pet shop: aquarium bubbles and trickling water", AmbientePetshop},
        {"musica", LOOP, -6, "the game's cheerful tune", Musica},
        {"dormindo", LOOP, -9, "lullaby while Zunko sleeps", Dormindo},
    };
    return recipes;
}

// Order matters throughout: check, remove the offset, trim and fade, then set the level. Throws
// std::runtime_error with the recipe's name if the result cannot be used.
Signal Render(const Recipe& recipe)
{
    // A new generator for each recipe, seeded by its name, so a sound does not depend on which
    // others were rendered before it or on its place in the table.
    Rng rng(Seed(recipe.name));
    Signal signal = recipe.render(rng);
    // Checked before the filter, which feeds back its own state: one NaN would spread to the
    // samples after it.
    for (float x : signal)
        if (!std::isfinite(x))
            throw std::runtime_error(std::string(recipe.name) + ": the synthesis went out of range");
    if (signal.empty())
        throw std::runtime_error(std::string(recipe.name) + ": empty sound");

    // A corner at 18 Hz lies below hearing, so this takes away a constant offset without thinning
    // the bass. An offset would cause a click at the start and end of playback.
    OnePole dcBlock(OnePole::Type::HIGH_PASS, 18);
    if (recipe.kind == Kind::LOOP)
        ApplyLooped(signal, dcBlock);
    else
    {
        // The offset goes first, since it could hold a silent tail above the trim threshold of -66
        // dB, a ratio of about 0.0005. The fades come after the trim because it creates a new last
        // sample, and the fade-out has to end there. Loops get neither, as both would leave a gap
        // at the join.
        Apply(signal, dcBlock);
        TrimTail(signal, -66);
        FadeIn(signal, 0.001f);
        FadeOut(signal, 0.008f);
    }
    // Levelling comes last, because filtering, trimming and fading change the peak and the
    // loudness it is based on.
    if (recipe.kind == Kind::LOOP)
        Normalize(signal, recipe.peakDb);
    else
        LevelEffect(signal);
    return signal;
}

} // namespace sfx
