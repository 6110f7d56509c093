#pragma once

#include "tools/sfx/Dsp.h"
#include "tools/sfx/Reverb.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sfx
{

/// Plays one note: frequency (Hz), held seconds, velocity (0..1).
using Instrument = std::function<Signal(float hz, float seconds, float velocity, Rng& rng)>;
/// Plays one drum hit at a velocity (0..1).
using Drum = std::function<Signal(float velocity, Rng& rng)>;

/// A tiny step sequencer: melody, chords, bass and drums written as text, one token per step.
/// In a loop every note that rings past the end continues at the start, so the piece loops without a seam.
class Sequencer
{
public:
    Sequencer(float bpm, int stepsPerBeat, int steps, bool loop, Rng& rng);

    float StepSeconds() const { return stepSeconds; }
    float Seconds() const { return stepSeconds * static_cast<float>(steps); }

    /// One token per step: a note ("C5", "F#4", "Bb3"), "-" holds the note one more step, "." rests.
    /// Bar lines "|" are ignored. `reverbSend` is how much of the line goes to the reverb.
    void Melody(std::string_view notes, const Instrument& instrument, float gain, float reverbSend,
                int transpose = 0);
    /// One chord per `stepsPerChord` steps ("C", "Am", "G7", "Fmaj7", "Csus4", "Bb", "-" keeps the last one),
    /// played on the `rhythm` ('x' strong, 'o' soft, '~' only where the chord changes, '.' silent, repeated
    /// over the piece); each chord rings until the next one. A strum spreads the notes by `strumSeconds`.
    void Chords(std::string_view chords, int stepsPerChord, std::string_view rhythm,
                const Instrument& instrument, float gain, float reverbSend, float strumSeconds = 0);
    /// The chords' roots, low: rhythm 'x' root, 'f' fifth, 'o' octave, '.' silent.
    void Bass(std::string_view chords, int stepsPerChord, std::string_view rhythm,
              const Instrument& instrument, float gain, float reverbSend);
    /// 'x' strong, 'o' soft, '.' silent, repeated over the piece.
    void Drums(std::string_view pattern, const Drum& drum, float gain, float reverbSend);

    /// The finished mix: the dry lines plus the reverb of the sent ones.
    Signal Render(Reverb& reverb);

    /// MIDI note number of a note name such as "C4" (60), "F#4", "Bb3".
    static int ParseNote(std::string_view name);
    /// MIDI notes (around middle C) of a chord name such as "Am" or "G7".
    static std::vector<int> ParseChord(std::string_view name);

private:
    void Place(const Signal& sound, float atSeconds, float gain, float reverbSend);
    std::vector<std::string> ChordPerStep(std::string_view chords, int stepsPerChord) const;
    float Velocity(char mark);
    /// Steps from `step` to the next hit of the rhythm (at least 1).
    int StepsToNextHit(const std::string& rhythm, int step) const;

    Rng& rng;
    float stepSeconds;
    int steps;
    bool loop;
    Signal dry;
    Signal send;
};

} // namespace sfx
