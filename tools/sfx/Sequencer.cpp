/*
 * Turns text patterns of notes, chords and rhythm marks into one mixed signal on a fixed grid of
 * steps. Each part parses its text, asks an instrument or drum for a sound per hit and hands it to
 * Place, which mixes it into a dry buffer and a reverb send of equal length. Render comes after
 * the parts: it runs the send through the reverb and adds the tail to the dry mix. The parts draw
 * from one random generator, so changing their order or number of hits changes the variation of
 * what follows.
 */
#include "tools/sfx/Sequencer.h"

#include "tools/sfx/Mixing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace sfx
{

namespace
{

// Splits on whitespace, so "C4 - | E4" gives three tokens and runs of spaces add no empty ones.
std::vector<std::string> Tokens(std::string_view text)
{
    // Bar lines only help the reader.
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), '|', ' ');
    std::vector<std::string> tokens;
    std::istringstream in(spaced);
    std::string token;
    while (in >> token)
        tokens.push_back(token);
    return tokens;
}

/// A rhythm string without spaces and bar lines.
std::string Pattern(std::string_view text)
{
    std::string pattern;
    for (char c : text)
        if (c != ' ' && c != '|')
            pattern += c;
    // An empty rhythm becomes one rest, because callers index with step modulo length and a length
    // of zero would divide by zero.
    return pattern.empty() ? std::string(".") : pattern;
}

int PitchClass(char letter)
{
    switch (std::toupper(static_cast<unsigned char>(letter)))
    {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    default:
        throw std::invalid_argument("not a note letter: " + std::string(1, letter));
    }
}

/// Pitch class (0 = C) of a chord's root and the length of the root's name.
std::pair<int, std::size_t> ChordRoot(std::string_view name)
{
    if (name.empty())
        throw std::invalid_argument("empty chord");
    int root = PitchClass(name[0]);
    std::size_t length = 1;
    if (name.size() > 1 && name[1] == '#')
        ++root, ++length;
    else if (name.size() > 1 && name[1] == 'b')
        --root, ++length;
    // Adding 12 before the modulo wraps both ways: Cb is -1 and becomes 11, B# is 12 and becomes
    // 0.
    return {(root + 12) % 12, length};
}

} // namespace

// The step length is in seconds: 120 bpm with 4 steps per beat gives 60 / 120 / 4 = 0.125.
Sequencer::Sequencer(float bpm, int stepsPerBeat, int steps, bool loop, Rng& rng)
    : rng(rng), stepSeconds(60 / bpm / static_cast<float>(stepsPerBeat)), steps(steps), loop(loop),
      dry(static_cast<std::size_t>(Samples(Seconds())), 0.0f), send(dry.size(), 0.0f)
{
}

// Gives the MIDI number, with C4 = 60 and A4 = 69. The pitch class is not wrapped here, so an
// accidental can cross the octave: Cb4 is 60 - 1 = 59, the same as B3. A missing octave throws.
int Sequencer::ParseNote(std::string_view name)
{
    if (name.empty())
        throw std::invalid_argument("empty note");
    int pc = PitchClass(name[0]);
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#')
        ++pc, ++i;
    else if (i < name.size() && name[i] == 'b')
        --pc, ++i;
    if (i >= name.size())
        throw std::invalid_argument("note without octave: " + std::string(name));
    const int octave = std::stoi(std::string(name.substr(i)));
    return 12 * (octave + 1) + pc;
}

std::vector<int> Sequencer::ParseChord(std::string_view name)
{
    const auto [root, rootLength] = ChordRoot(name);
    const std::string quality(name.substr(rootLength));
    std::vector<int> intervals;
    if (quality.empty())
        intervals = {0, 4, 7};
    else if (quality == "m")
        intervals = {0, 3, 7};
    else if (quality == "7")
        intervals = {0, 4, 7, 10};
    else if (quality == "m7")
        intervals = {0, 3, 7, 10};
    else if (quality == "maj7")
        intervals = {0, 4, 7, 11};
    else if (quality == "6")
        intervals = {0, 4, 7, 9};
    else if (quality == "sus2")
        intervals = {0, 2, 7};
    else if (quality == "sus4")
        intervals = {0, 5, 7};
    else if (quality == "add9")
        intervals = {0, 4, 7, 14};
    else
        throw std::invalid_argument("unknown chord: " + std::string(name));
    // Close voicing between G3 and A4, the range of a small guitar.
    std::vector<int> notes;
    for (int interval : intervals)
    {
        // Notes above 69 drop by octaves, which may turn the chord over: G starts as 67, 71, 74
        // and becomes 67, 59, 62.
        int note = 60 + root + interval;
        while (note > 69)
            note -= 12;
        while (note < 55)
            note += 12;
        notes.push_back(note);
    }
    // Chords delays the notes in this order, so sorting makes a strum run from low to high.
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Both buffers get the sound at the same time, so the tail lines up with its source. The send
// level is scaled by gain too, which keeps the wet-to-dry balance when a part's gain changes.
void Sequencer::Place(const Signal& sound, float atSeconds, float gain, float reverbSend)
{
    if (loop)
    {
        MixLooped(dry, sound, atSeconds, gain);
        MixLooped(send, sound, atSeconds, gain * reverbSend);
    }
    else
    {
        Mix(dry, sound, atSeconds, gain);
        Mix(send, sound, atSeconds, gain * reverbSend);
    }
}

// An 'o' is a soft hit at 0.6, while other marks count as full. Each call draws a new random
// factor, so repeated hits differ slightly.
float Sequencer::Velocity(char mark)
{
    const float base = mark == 'o' ? 0.6f : 1.0f;
    return base * rng.Range(0.92f, 1.05f);
}

// Looks ahead cyclically and stops at the pattern's length. In "x..x" step 0 gives 3 and step 3
// gives 1, as the pattern starts again; a lone hit in "x..." gives 4.
int Sequencer::StepsToNextHit(const std::string& rhythm, int step) const
{
    int n = 1;
    while (n < static_cast<int>(rhythm.size()) &&
           rhythm[static_cast<std::size_t>(step + n) % rhythm.size()] == '.')
        ++n;
    return n;
}

std::vector<std::string> Sequencer::ChordPerStep(std::string_view chords, int stepsPerChord) const
{
    const std::vector<std::string> tokens = Tokens(chords);
    // The fit must be exact: 32 steps with 8 steps per chord take four tokens, counting "-" and
    // ".".
    if (tokens.size() * static_cast<std::size_t>(stepsPerChord) != static_cast<std::size_t>(steps))
        throw std::invalid_argument("chords do not fill the piece: " + std::to_string(tokens.size()) +
                                    " slots of " + std::to_string(stepsPerChord) + " steps for " +
                                    std::to_string(steps));
    std::vector<std::string> perStep(static_cast<std::size_t>(steps), ".");
    std::string current = ".";
    for (int s = 0; s < steps; ++s)
    {
        const auto slot = static_cast<std::size_t>(s / stepsPerChord);
        // A "-" keeps the previous chord and "." sets silence. With 2 steps per chord, "C - G ."
        // becomes C C C C G G . . over 8 steps.
        if (s % stepsPerChord == 0 && slot < tokens.size() && tokens[slot] != "-")
            current = tokens[slot];
        perStep[static_cast<std::size_t>(s)] = current;
    }
    return perStep;
}

void Sequencer::Melody(std::string_view notes, const Instrument& instrument, float gain, float reverbSend,
                       int transpose)
{
    const std::vector<std::string> tokens = Tokens(notes);
    if (tokens.size() != static_cast<std::size_t>(steps))
        throw std::invalid_argument("a melody needs one token per step: " + std::to_string(tokens.size()) +
                                    " of " + std::to_string(steps));
    for (std::size_t s = 0; s < tokens.size() && s < static_cast<std::size_t>(steps); ++s)
    {
        // A "-" is consumed by the note before it, so one after a rest or at the very start stays
        // silent.
        if (tokens[s] == "-" || tokens[s] == ".")
            continue;
        std::size_t length = 1;
        // Ties lengthen the note: "C4 - - E4" holds C4 for three steps. The count ends with the
        // last token, also in a loop.
        while (s + length < tokens.size() && tokens[s + length] == "-")
            ++length;
        const float hz = MidiToHz(static_cast<float>(ParseNote(tokens[s]) + transpose));
        const Signal note = instrument(hz, stepSeconds * static_cast<float>(length), Velocity('x'), rng);
        Place(note, stepSeconds * static_cast<float>(s), gain, reverbSend);
    }
}

void Sequencer::Chords(std::string_view chords, int stepsPerChord, std::string_view rhythmText,
                       const Instrument& instrument, float gain, float reverbSend, float strumSeconds)
{
    const std::vector<std::string> perStep = ChordPerStep(chords, stepsPerChord);
    const std::string rhythm = Pattern(rhythmText);
    // Hits are gathered first because a chord's length depends on where the next one falls.
    std::vector<int> hits;
    for (int s = 0; s < steps; ++s)
    {
        const char mark = rhythm[static_cast<std::size_t>(s) % rhythm.size()];
        const std::string& chord = perStep[static_cast<std::size_t>(s)];
        if (mark == '.' || chord == ".")
            continue;
        // A '~' strikes only where the chord differs from the step before. With rhythm "~" over C
        // C G G the hits are steps 0 and 2.
        if (mark == '~' && s > 0 && perStep[static_cast<std::size_t>(s - 1)] == chord)
            continue;
        hits.push_back(s);
    }
    for (std::size_t h = 0; h < hits.size(); ++h)
    {
        const int s = hits[h];
        // Each chord rings until the next one is struck (in a loop, the last one until the first).
        const int next = h + 1 < hits.size() ? hits[h + 1] : loop ? hits.front() + steps : steps;
        // In a 16-step loop with hits at 4 and 12 the last chord lasts 4 + 16 - 12 = 8 steps.
        // Silent chord slots add no hit, so they do not shorten the chord before them.
        const float held = stepSeconds * static_cast<float>(next - s);
        // Drawn once per strike, so the notes of a chord share one loudness.
        const float velocity = Velocity(rhythm[static_cast<std::size_t>(s) % rhythm.size()]);
        const std::vector<int> notes = ParseChord(perStep[static_cast<std::size_t>(s)]);
        for (std::size_t n = 0; n < notes.size(); ++n)
        {
            const float at = stepSeconds * static_cast<float>(s) + strumSeconds * static_cast<float>(n);
            const Signal note = instrument(MidiToHz(static_cast<float>(notes[n])), held, velocity, rng);
            // Dividing by the root of the note count keeps chords of three and four notes about
            // equally loud: 0.58 of the gain per note against 0.5.
            Place(note, at, gain / std::sqrt(static_cast<float>(notes.size())), reverbSend);
        }
    }
}

void Sequencer::Bass(std::string_view chords, int stepsPerChord, std::string_view rhythmText,
                     const Instrument& instrument, float gain, float reverbSend)
{
    const std::vector<std::string> perStep = ChordPerStep(chords, stepsPerChord);
    const std::string rhythm = Pattern(rhythmText);
    for (int s = 0; s < steps; ++s)
    {
        const char mark = rhythm[static_cast<std::size_t>(s) % rhythm.size()];
        const std::string& chord = perStep[static_cast<std::size_t>(s)];
        if (mark == '.' || chord == ".")
            continue;
        // Root between E2 and D#3.
        int root = 36 + ChordRoot(chord).first;
        // Roots 36 to 39 move up an octave, so C plays as 48 while E stays at 40.
        if (root < 40)
            root += 12;
        // Here 'f' plays the fifth and 'o' the octave above the root. Since 'o' picks a pitch,
        // Velocity below gets a fixed 'x' instead of the mark, which would make the octave soft.
        const int note = mark == 'f' ? root + 7 : mark == 'o' ? root + 12 : root;
        // The length follows the rhythm alone, so a note may ring on over a chord change that has
        // no hit.
        const float held = stepSeconds * static_cast<float>(StepsToNextHit(rhythm, s));
        Place(instrument(MidiToHz(static_cast<float>(note)), held, Velocity('x'), rng),
              stepSeconds * static_cast<float>(s), gain, reverbSend);
    }
}

void Sequencer::Drums(std::string_view patternText, const Drum& drum, float gain, float reverbSend)
{
    const std::string pattern = Pattern(patternText);
    for (int s = 0; s < steps; ++s)
    {
        // A short pattern repeats across the piece: 16 marks over 32 steps play twice.
        const char mark = pattern[static_cast<std::size_t>(s) % pattern.size()];
        if (mark == '.')
            continue;
        Place(drum(Velocity(mark), rng), stepSeconds * static_cast<float>(s), gain, reverbSend);
    }
}

// Works on copies, leaving both buffers as they were. The reverb keeps its delay lines between
// calls, so one that has already run brings its old tail along.
Signal Sequencer::Render(Reverb& reverb)
{
    Signal wet = send;
    if (loop)
        ApplyLooped(wet, reverb);
    else
    {
        // Three seconds of silence give the tail room to fade after the last step, so a one-shot
        // comes out longer than its steps.
        wet.resize(wet.size() + static_cast<std::size_t>(Samples(3)), 0.0f);
        Apply(wet, reverb);
    }
    Signal out = dry;
    if (out.size() < wet.size())
        out.resize(wet.size(), 0.0f);
    // The reverb's own dry path is already in `dry`: keep only its tail.
    for (std::size_t i = 0; i < wet.size(); ++i)
        out[i] += wet[i] - (i < send.size() ? send[i] : 0.0f);
    return out;
}

} // namespace sfx
