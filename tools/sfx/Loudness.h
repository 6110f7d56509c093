#pragma once

#include "tools/sfx/Dsp.h"

#include <filesystem>

namespace sfx
{

/// Every effect is levelled to this loudness: the loudest 400 ms of it (momentary loudness, K-weighted as
/// broadcast meters do, in LUFS). One target makes a bark, a coin and a stroke sound equally loud, where one
/// peak level made a short bright click sound quiet and a long stroke loud.
constexpr float effectLufs = -18;
/// How far a finished effect may sit from the target (the build fails outside it).
constexpr float effectBandLu = 1.5f;
/// No effect peaks above this (dBFS), after the Vorbis round trip; a sound that would is limited softly.
constexpr float effectCeilingDb = -1;

/// The loudest 400 ms window's K-weighted mean square, in LUFS (windows every 10 ms; a sound shorter than a
/// window is measured as if padded with silence).
float MomentaryMaxLufs(const Signal& signal);

/// Scales an effect to `effectLufs`; where that would push a peak over the ceiling, a soft limiter holds
/// the peaks under it and the level is matched again.
void LevelEffect(Signal& signal);

/// Reads a mono sound file back (as the game will hear it).
Signal ReadSound(const std::filesystem::path& path);

} // namespace sfx
