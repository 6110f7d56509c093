#pragma once

#include "tools/sfx/Dsp.h"

#include <filesystem>

namespace sfx
{

/// Writes a mono 16-bit PCM WAV file at `sampleRate`. Samples beyond ±1 are clamped.
/// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Signal& signal);

} // namespace sfx
