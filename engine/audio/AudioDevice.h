#pragma once

#include <string>

namespace engine
{

/// The process's sound output (OpenAL Soft). It opens the default device on first need: loading a clip,
/// playing a source or setting the listener volume. A machine without a usable device (no sound card;
/// OpenAL Soft then needs ALSOFT_DRIVERS=null) runs silent: that is logged once and every audio call keeps
/// working, with play positions and IsPlaying() following the clips' lengths exactly as with sound.
class AudioDevice
{
public:
    /// Opens the device if that was not tried yet. False when the game runs silent.
    static bool Open();
    static bool IsOpen();
    /// The device's name, or empty when silent.
    static std::string DeviceName();
    /// Stops every source, frees every buffer and closes the device; the next use opens it again.
    /// Sources and clips stay usable (they upload again when the device comes back).
    static void Close();
    /// For a run with no sound output at all (headless): no device is ever opened and no clip decoded, and
    /// nothing is logged about it; sources keep their logical timing, as in any silent run.
    static void PlayNothing();
    /// Tests: closes the device and takes (true) or leaves (false) the no-device path on the next use.
    static void ForceSilentForTesting(bool silent);
};

} // namespace engine
