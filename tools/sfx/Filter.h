#pragma once

#include <array>

namespace sfx
{

/// First-order low- or high-pass, 6 dB/octave: gentle tone shaping and DC removal.
class OnePole
{
public:
    enum class Type
    {
        LOW_PASS,
        HIGH_PASS
    };

    OnePole(Type type, float hz) : type(type) { SetFrequency(hz); }
    void SetFrequency(float hz);
    float Process(float x);

private:
    Type type;
    float a = 0;
    float state = 0;
};

/// Second-order filter (the usual cookbook formulas). The cutoff may be moved every sample.
class Biquad
{
public:
    enum class Type
    {
        LOW_PASS,
        HIGH_PASS,
        /// Band-pass with 0 dB at the centre.
        BAND_PASS,
        /// Bell boost or cut of `gainDb` around the centre.
        PEAK
    };

    Biquad(Type type, float hz, float q = 0.7071f, float gainDb = 0) : type(type) { Set(hz, q, gainDb); }
    void Set(float hz, float q = 0.7071f, float gainDb = 0);
    float Process(float x);

private:
    Type type;
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
};

/// One resonance of a vocal tract: centre (Hz), sharpness (Q) and level (dB).
struct Formant
{
    float hz;
    float q;
    float gainDb;
};

/// The resonances of one mouth shape.
struct Vowel
{
    std::array<Formant, 3> formants;
};

/// Parallel band-passes at the formants of a mouth shape; Morph moves between two shapes (0 = first,
/// 1 = second) so a bark can open and close like a mouth.
class FormantFilter
{
public:
    FormantFilter(const Vowel& closed, const Vowel& open);
    void Morph(float openness);
    float Process(float x);

private:
    Vowel closed;
    Vowel open;
    std::array<Biquad, 3> bands;
    std::array<float, 3> gains{};
};

} // namespace sfx
