#pragma once

namespace engine
{

/// The master volume of all sound, for the whole process (it outlives scenes and engines).
class AudioListener
{
public:
    /// 0 (silence, used for mute) to 1; values outside are clamped.
    static void SetVolume(float volume);
    static float GetVolume();
};

} // namespace engine
