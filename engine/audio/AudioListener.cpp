/*
 * Passes the master volume to the audio backend, clamped to 0..1, and reads it back there.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioBackend.h"

#include <algorithm>

namespace engine
{

void AudioListener::SetVolume(float volume)
{
    audio_detail::SetListenerGain(std::clamp(volume, 0.0f, 1.0f));
}

float AudioListener::GetVolume()
{
    return audio_detail::ListenerGain();
}

} // namespace engine
