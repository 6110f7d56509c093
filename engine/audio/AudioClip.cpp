/*
 * Loads sounds as shared clips and keeps short ones decoded in an OpenAL buffer. Load resolves the
 * name to a path, returns the cached clip or makes one, reads the file's header through ReadInfo,
 * and uploads the samples unless the clip is long enough to stream. Buffer compares the stored
 * device generation with the current one and uploads again after the device has closed.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <sndfile.h>

#include <map>
#include <vector>

namespace engine
{
namespace
{
/// Keyed by full path, so a name that resolves elsewhere after the asset folder changes is a new clip.
std::map<std::string, std::shared_ptr<const AudioClip>>& Cache()
{
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

// Closes the file on scope exit, including the early returns in ReadInfo and Upload.
struct SoundFile
{
    SNDFILE* file = nullptr;
    SF_INFO info{};
    explicit SoundFile(const std::string& path) { file = sf_open(path.c_str(), SFM_READ, &info); }
    ~SoundFile()
    {
        if (file)
            sf_close(file);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
};
} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& assetName)
{
    std::string path = Assets::Path(assetName);
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    std::shared_ptr<AudioClip> clip(new AudioClip(assetName, path));
    if (clip->ReadInfo() && !clip->streamed)
        clip->Upload(); // now rather than at the first play, which would stall a frame
    // Failed clips are cached too, so a bad file is not opened and warned about at each request.
    cache[path] = clip;
    return clip;
}

AudioClip::AudioClip(std::string name_, std::string path_) : name(std::move(name_)), path(std::move(path_)) {}

float AudioClip::Length() const
{
    return IsEmpty() ? 0 : static_cast<float>(static_cast<double>(frames) / frequency);
}

bool AudioClip::ReadInfo()
{
    SoundFile sound(path);
    if (!sound.file)
    {
        Log::Warning("Som não carregado: " + name + " (" + sf_strerror(nullptr) + ")");
        return false;
    }
    channels = sound.info.channels;
    frequency = sound.info.samplerate;
    frames = sound.info.frames;
    if (IsEmpty() || channels <= 0)
    {
        Log::Warning("Som vazio: " + name);
        // Makes IsEmpty true even when only the channel count was bad, so Buffer and Length treat
        // the clip as silent.
        frames = 0;
        return false;
    }
    // 220500 frames at 44100 per second are exactly 5 s, which already counts as streamed.
    streamed = Length() >= StreamFromSeconds;
    return true;
}

unsigned AudioClip::Buffer() const
{
    if (IsEmpty() || streamed || !audio_detail::Ready())
        return 0;
    // An id from an older generation went away with its device. A 0 means no upload has succeeded
    // yet, so it is tried again.
    if (buffer == 0 || bufferGeneration != audio_detail::Generation())
        Upload();
    return bufferGeneration == audio_detail::Generation() ? buffer : 0;
}

void AudioClip::Upload() const
{
    // Cleared first so that each early return below leaves the clip silent.
    buffer = 0;
    if (IsEmpty() || !audio_detail::Ready())
        return;
    SoundFile sound(path);
    if (!sound.file)
        return;
    std::vector<short> samples;
    const std::int64_t read = audio_detail::ReadFrames(sound.file, channels, frames, samples);
    if (read <= 0)
    {
        Log::Warning("Som ilegível: " + name);
        return;
    }
    const ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    unsigned id = audio_detail::NewBuffer();
    if (id == 0)
        return;
    // OpenAL copies the data, so the local vector may go afterwards. The size is in bytes.
    alBufferData(id, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(short)), frequency);
    audio_detail::CheckError("alBufferData");
    buffer = id;
    bufferGeneration = audio_detail::Generation();
}

} // namespace engine
