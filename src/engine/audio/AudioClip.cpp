/*
 * Works out how long a WAV file plays by walking its chunks, without reading the samples. The
 * length is the size of the "data" chunk divided by the byte rate from the "fmt " chunk, which
 * must come first.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/storage/Assets.h"

namespace engine {
namespace {

std::string ReadTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), std::ssize(tag));
    return tag;
}

// Least significant byte first, whatever the machine's own order: 44 AC 00 00 in hexadecimal gives
// 44100. It does not report the end of the file; callers have to check the stream.
std::uint32_t ReadNumber(std::istream& in) {
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8) number |= static_cast<std::uint32_t>(in.get() & 0xff) << shift;
    return number;
}

/// From the headers alone.
float WavSeconds(const std::filesystem::path& file) {
    // The format tag (2 bytes), channel count (2) and sample rate (4) come before the byte rate.
    constexpr int kByteRateOffset = 8;
    std::ifstream in(file, std::ios::binary);
    const bool isWave = ReadTag(in) == "RIFF" && ReadNumber(in) > 0 && ReadTag(in) == "WAVE";
    std::uint32_t bytesPerSecond = 0;
    while (isWave && in) {
        const std::string tag = ReadTag(in);
        const std::streamoff size = ReadNumber(in);
        // Chunks are padded to an even length, so one of 5 bytes takes up 6. The position is noted
        // now because reading the byte rate moves it.
        const std::streamoff next = in.tellg() + size + size % 2;
        if (tag == "fmt ") bytesPerSecond = ReadNumber(in.ignore(kByteRateOffset));
        // 176400 bytes at 88200 per second last 2 seconds. Testing `in` rejects a size that was
        // cut off by the end of the file.
        if (tag == "data" && in && bytesPerSecond > 0)
            return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        in.seekg(next);
    }
    throw std::runtime_error(fmt::format("Cannot read the sound {}", file.string()));
}

}  // namespace

AudioClip AudioClip::Load(std::string name) {
    std::filesystem::path file = Assets::Path(fmt::format("audio/{}.wav", name));
    const float length = WavSeconds(file);
    return {std::move(name), length, std::move(file)};
}

}  // namespace engine
