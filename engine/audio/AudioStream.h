#pragma once

// Engine-internal: long clips played from their file through a short queue of OpenAL buffers.

#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{
namespace audio_detail
{
/// Decodes up to `frames` frames as 16-bit mono or stereo (more channels are mixed down to mono) into
/// `out`, replacing its contents; returns the frames read.
std::int64_t ReadFrames(SNDFILE* file, int channels, std::int64_t frames, std::vector<short>& out);
} // namespace audio_detail

/// A long clip (music, an environment's bed, a lullaby) played from its file a little at a time: a few
/// buffers of a fraction of a second are queued on the source and refilled from the decoder as they finish,
/// so the clip is never held decoded whole. A loop continues from the file's start inside the same buffer,
/// without a seam. Owned by the voice that plays it; valid only in the device generation it was made in.
class AudioStream
{
public:
    explicit AudioStream(std::shared_ptr<const AudioClip> clip);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    std::uint64_t Generation() const { return generation; }
    /// Stops `source`, takes its buffers back and queues the clip from `seconds` on; the caller plays it.
    /// False when nothing could be queued.
    bool Start(unsigned source, double seconds, bool looping);
    /// Refills and requeues the buffers `source` has finished, and plays it again if it ran dry while it
    /// should be playing (a long stall of the loop). Call once a step while the voice plays.
    void Pump(unsigned source, bool looping);

private:
    /// Decodes the next piece into `buffer`; false at the end of a clip that does not loop.
    bool Fill(unsigned buffer, bool looping);

    std::shared_ptr<const AudioClip> clip;
    SNDFILE* file = nullptr;
    SF_INFO info{};
    std::vector<unsigned> buffers;
    std::uint64_t generation = 0;
    std::vector<short> samples;
    std::vector<short> chunk;
    bool ended = false;
};

} // namespace engine
