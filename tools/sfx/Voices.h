#pragma once

#include "tools/sfx/Dsp.h"
#include "tools/sfx/Envelope.h"
#include "tools/sfx/Filter.h"
#include "tools/sfx/Oscillator.h"

#include <initializer_list>

namespace sfx
{

/// Slow random movement in [-1, 1]: a new eased target `hz` times a second. Gives life to pitch and level.
class Wobble
{
public:
    Wobble(float hz, Rng& rng);
    float Next();

private:
    Rng& rng;
    float step;
    float position = 0;
    float from = 0;
    float to = 0;
};

struct Vibrato
{
    float hz = 0;
    float semitones = 0;
    /// Seconds before the vibrato starts; it then fades in over the same time.
    float delay = 0;

    /// Pitch factor at time t.
    float At(float t) const;
};

/// One oscillator note: wave, pitch curve, envelope, vibrato and an optional low-pass.
struct ToneSettings
{
    Wave wave = Wave::SINE;
    Curve pitch = Curve(440);
    /// Seconds held before the release.
    float held = 0.2f;
    Adsr env;
    Vibrato vibrato;
    /// 0 leaves the tone unfiltered.
    float lowPassHz = 0;
};
Signal Tone(const ToneSettings& settings, Rng& rng);

/// One sine partial of a struck sound: frequency ratio to the note, level, and decay time constant (s).
struct Partial
{
    float ratio;
    float gain;
    float decay;
};
/// A struck or plucked sound as decaying sine partials, `seconds` long with an eased end.
Signal Partials(float hz, std::initializer_list<Partial> partials, float seconds,
                float attackSeconds = 0.002f);

/// Soft glockenspiel / chime.
Signal Bell(float hz, float seconds = 1.2f);
/// Wooden bars with a soft mallet: the melody of the game's tune.
Signal Marimba(float hz, float seconds, Rng& rng);
/// Little tines of a music box: the lullaby.
Signal MusicBox(float hz, float seconds = 1.6f);
/// Plucked nylon string (Karplus-Strong); `brightness` 0..1.
Signal Pluck(float hz, float seconds, float brightness, Rng& rng);
/// Soft slow-swelling chord tone.
Signal Pad(float hz, float seconds, Rng& rng);
/// Round bass note.
Signal SoftBass(float hz, float seconds, Rng& rng);
/// A gentle low drum thump.
Signal Thump(float hz, float seconds);
/// A small wooden knock.
Signal Knock(float hz, float seconds, Rng& rng);
/// A small glass or metal clink.
Signal Clink(float hz, float seconds, Rng& rng);
/// A water bubble: a sine whose pitch rises as it reaches the surface.
Signal Bubble(float hz, float seconds, float rise = 0.6f);
/// A bird's chirp along a pitch curve.
Signal Chirp(const Curve& pitch, float seconds, float harmonic = 0.08f);

/// Filtered noise with an envelope; the filter's centre follows a curve.
struct NoiseSettings
{
    float held = 0.1f;
    Adsr env;
    Biquad::Type filter = Biquad::Type::BAND_PASS;
    Curve hz = Curve(2000);
    float q = 0.7f;
    bool pink = false;
};
Signal Noise(const NoiseSettings& settings, Rng& rng);

/// The puppy's voice: a harmonic source and breath noise through a small mouth whose opening moves.
struct PuppyVoice
{
    /// Fundamental in Hz.
    Curve pitch = Curve(900);
    /// Level over time; the sound ends at the last point.
    Curve loudness = Curve::Smooth({{0, 0}, {0.01f, 1}, {0.15f, 0}});
    /// 0 closed ("nn"), 1 wide open ("ah").
    Curve openness = Curve(0.5f);
    /// Level of the breath noise against the voice.
    float breath = 0.2f;
    /// How fast the harmonics fall (higher: rounder, more like a whistle).
    float tilt = 1.3f;
    /// Random pitch wobble as a fraction of the pitch.
    float jitter = 0.01f;
    Vibrato vibrato;
    /// 0..1 flutter of the level: a growl's rattle.
    float roughness = 0;
    float roughnessHz = 30;
    /// 0..1 of a rough undertone an octave down, the chaotic edge of a real bark.
    float subharmonic = 0;
    /// Extra puff of air at the start, as the bark bursts out.
    float onsetPuff = 0;
    /// Level of the plain (unshaped) voice beside the mouth's resonances: the chest.
    float chest = 0.2f;
};
Signal Puppy(const PuppyVoice& settings, Rng& rng);

/// Breath only (panting, sniffing, snoring air) through the same small mouth.
Signal Breath(const Curve& loudness, const Curve& openness, float brightness, Rng& rng);

} // namespace sfx
