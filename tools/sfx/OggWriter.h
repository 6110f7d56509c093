#pragma once

#include "tools/sfx/Dsp.h"

#include <filesystem>

namespace sfx
{

/// Vorbis quality (0 smallest … 1 best) of the game's sounds: transparent for these synthetic sounds at
/// about a tenth of the size of 16-bit PCM.
constexpr double oggQuality = 0.4;

/// Vorbis spreads a sharp attack back over the block before it (pre-echo), so a sound that starts at once
/// would start on noise and click: one-shots get this much silence before them (about 6 ms).
constexpr int leadInSamples = 256;

/// Puts `leadInSamples` of silence before the signal.
void AddLeadIn(Signal& signal);

/// Writes a mono Ogg Vorbis file at `sampleRate` through libsndfile. Samples beyond ±1 are clamped.
/// Throws std::runtime_error when the file cannot be written.
void WriteOgg(const std::filesystem::path& path, const Signal& signal);

} // namespace sfx
