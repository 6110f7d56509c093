#pragma once

// Engine-internal glue between the audio classes. No OpenAL types here: ids are plain unsigned.

#include <cstdint>

namespace engine::audio_detail
{

/// Opens the device on first need; true when a context is current.
bool Ready();
/// Changes whenever the device closes: an id from an older generation is gone.
std::uint64_t Generation();
/// A new OpenAL source (0 when none could be made).
unsigned NewSource();
void DeleteSource(unsigned id, std::uint64_t generation);
/// A new OpenAL buffer (0 when none could be made).
unsigned NewBuffer();
/// Frees a buffer no source holds any more.
void DeleteBuffer(unsigned id, std::uint64_t generation);
/// Logs a pending OpenAL error, if any.
void CheckError(const char* where);

float ListenerGain();
void SetListenerGain(float gain);

} // namespace engine::audio_detail
