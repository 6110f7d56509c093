/*
 * Encodes a signal as a complete WAV file in memory, a 44-byte header followed by the samples,
 * then writes it to disk in one go. The sizes in the header come from the sample count, so they
 * are known before any sample is encoded.
 */
#include "tools/sfx/WavWriter.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace sfx
{

namespace
{

void PutU16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

} // namespace

void WriteWav(const std::filesystem::path& path, const Signal& signal)
{
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bits = 16;
    constexpr std::uint16_t blockAlign = channels * bits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * blockAlign);

    // Little-endian on every host: built byte by byte.
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // This size leaves out the eight bytes of the tag and the size field: 100 samples make 200
    // data bytes and a value of 236.
    PutU32(bytes, 36 + dataBytes);
    bytes += "WAVE";
    bytes += "fmt ";
    PutU32(bytes, 16);
    PutU16(bytes, 1); // PCM
    PutU16(bytes, channels);
    PutU32(bytes, sampleRate);
    PutU32(bytes, sampleRate * blockAlign);
    PutU16(bytes, blockAlign);
    PutU16(bytes, bits);
    bytes += "data";
    PutU32(bytes, dataBytes);
    for (float x : signal)
    {
        // Clamping comes first so that loud samples flatten instead of wrapping round to the
        // opposite sign.
        const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }

    // Written aside and renamed, so an interrupted build never leaves half a file under the real name.
    std::filesystem::path partial = path;
    partial += ".tmp";
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file)
            throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
}

} // namespace sfx
