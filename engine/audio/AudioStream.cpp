#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioBackend.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
/// Frames per buffer and buffers per stream: at 44.1 kHz about 0.19 s each and 0.74 s queued, more than the
/// longest stall of the loop (the first frame's rasters), a few kilobytes decoded at a time.
constexpr std::int64_t ChunkFrames = 8192;
constexpr int QueueLength = 4;
} // namespace

namespace audio_detail
{
std::int64_t ReadFrames(SNDFILE* file, int channels, std::int64_t frames, std::vector<short>& out)
{
    const auto width = static_cast<std::size_t>(channels);
    out.resize(static_cast<std::size_t>(frames) * width);
    const sf_count_t read = sf_readf_short(file, out.data(), frames);
    if (read <= 0)
    {
        out.clear();
        return 0;
    }
    const auto count = static_cast<std::size_t>(read);
    out.resize(count * width);
    if (channels > 2)
    {
        // OpenAL only takes mono or stereo: mix the rest down to mono, in place (frame f reads from f or
        // after).
        for (std::size_t f = 0; f < count; ++f)
        {
            long sum = 0;
            for (std::size_t c = 0; c < width; ++c)
                sum += out[f * width + c];
            out[f] = static_cast<short>(sum / channels);
        }
        out.resize(count);
    }
    return read;
}
} // namespace audio_detail

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip_) : clip(std::move(clip_))
{
    generation = audio_detail::Generation();
    if (!clip || clip->IsEmpty() || !audio_detail::Ready())
        return;
    file = sf_open(clip->Path().c_str(), SFM_READ, &info);
    if (!file)
        return;
    for (int i = 0; i < QueueLength; ++i)
        if (unsigned id = audio_detail::NewBuffer())
            buffers.push_back(id);
}

AudioStream::~AudioStream()
{
    // The voice has already taken its buffers off the source (DeleteSource, or AL_BUFFER 0 in Start).
    for (unsigned id : buffers)
        audio_detail::DeleteBuffer(id, generation);
    if (file)
        sf_close(file);
}

bool AudioStream::Fill(unsigned buffer, bool looping)
{
    samples.clear();
    std::int64_t want = ChunkFrames;
    bool rewound = false;
    while (want > 0)
    {
        const std::int64_t got = audio_detail::ReadFrames(file, info.channels, want, chunk);
        samples.insert(samples.end(), chunk.begin(), chunk.end());
        want -= got;
        if (want <= 0)
            break;
        // The end of the file: a loop goes on from its start in the same buffer, so there is no seam.
        if (!looping || (got == 0 && rewound) || sf_seek(file, 0, SEEK_SET) < 0)
        {
            ended = true;
            break;
        }
        rewound = true;
    }
    if (samples.empty())
        return false;
    const ALenum format = info.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(short)),
                 info.samplerate);
    audio_detail::CheckError("AudioStream");
    return true;
}

bool AudioStream::Start(unsigned source, double seconds, bool looping)
{
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0); // takes every queued buffer back
    if (!file || buffers.empty() || generation != audio_detail::Generation())
        return false;
    const auto frame = static_cast<sf_count_t>(std::floor(std::max(0.0, seconds) * info.samplerate));
    if (sf_seek(file, std::min<sf_count_t>(frame, std::max<sf_count_t>(info.frames - 1, 0)), SEEK_SET) < 0)
        sf_seek(file, 0, SEEK_SET);
    ended = false;
    std::vector<ALuint> queued;
    for (unsigned id : buffers)
    {
        if (ended || !Fill(id, looping))
            break;
        queued.push_back(id);
    }
    if (queued.empty())
        return false;
    alSourceQueueBuffers(source, static_cast<ALsizei>(queued.size()), queued.data());
    audio_detail::CheckError("AudioStream::Start");
    return true;
}

void AudioStream::Pump(unsigned source, bool looping)
{
    if (!file || generation != audio_detail::Generation())
        return;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed)
    {
        ALuint id = 0;
        alSourceUnqueueBuffers(source, 1, &id);
        if (!ended && Fill(id, looping))
            alSourceQueueBuffers(source, 1, &id);
    }
    ALint state = 0, queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0)
        alSourcePlay(source); // it ran dry during a stall: carry on
    audio_detail::CheckError("AudioStream::Pump");
}

} // namespace engine
