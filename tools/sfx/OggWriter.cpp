/*
 * Encodes a float signal as mono Ogg Vorbis through a temporary file, and separately offers the
 * silent lead-in, which WriteOgg does not add itself, so a caller wants AddLeadIn first.
 */
#include "tools/sfx/OggWriter.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace sfx
{

void AddLeadIn(Signal& signal)
{
    signal.insert(signal.begin(), leadInSamples, 0.0f);
}

void WriteOgg(const std::filesystem::path& path, const Signal& signal)
{
    // Written aside and renamed, so an interrupted build never leaves half a file under the real name.
    std::filesystem::path partial = path;
    partial += ".tmp";
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(partial.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error("cannot write " + partial.string() + ": " + sf_strerror(nullptr));
    double quality = oggQuality;
    // The quality has to be set before the first samples are written, because the encoder is set
    // up from it.
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    std::vector<float> clamped(signal.size());
    std::transform(signal.begin(), signal.end(), clamped.begin(),
                   [](float x) { return std::clamp(x, -1.0f, 1.0f); });
    const auto frames = static_cast<sf_count_t>(clamped.size());
    const bool written = sf_writef_float(file, clamped.data(), frames) == frames;
    // Read before sf_close, which frees the handle that holds the message.
    const std::string problem = sf_strerror(file);
    if (sf_close(file) != 0 || !written)
    {
        // The handle is closed by now, so the partial file can be deleted on Windows too.
        std::filesystem::remove(partial);
        throw std::runtime_error("cannot write " + partial.string() + ": " + problem);
    }
    std::filesystem::rename(partial, path);
}

} // namespace sfx
