#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine
{

/// A sound loaded from a WAV or OGG file. Clips are loaded once per asset and shared; a clip stays valid
/// after the device closes (it uploads again when sound comes back).
class AudioClip
{
public:
    /// The clip of an asset ("sounds/zunko_latido.ogg", resolved with Assets::Path), loaded on first request
    /// and cached. A missing or unreadable file logs a warning once and gives an empty clip (length 0).
    static std::shared_ptr<const AudioClip> Load(const std::string& assetName);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const;
    int Channels() const { return channels; }
    /// Sample frames per second.
    int Frequency() const { return frequency; }
    /// Sample frames (one per channel group).
    std::int64_t Samples() const { return frames; }
    bool IsEmpty() const { return frames <= 0 || frequency <= 0; }
    /// A long clip (music, an environment's bed, a lullaby: from StreamFromSeconds on) is played from its
    /// file through a short queue of buffers instead of being held decoded whole; short effects are.
    bool IsStreamed() const { return streamed; }
    static constexpr float StreamFromSeconds = 5;

    /// Engine-internal: the OpenAL buffer, uploaded on first need; 0 when silent, empty or streamed.
    unsigned Buffer() const;
    /// Engine-internal: the file, for a stream.
    const std::string& Path() const { return path; }

private:
    AudioClip(std::string name, std::string path);
    bool ReadInfo();
    void Upload() const;

    std::string name;
    std::string path;
    int channels = 0;
    int frequency = 0;
    std::int64_t frames = 0;
    bool streamed = false;
    mutable unsigned buffer = 0;
    mutable std::uint64_t bufferGeneration = 0;
};

} // namespace engine
