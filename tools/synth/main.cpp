// Synthesises the game's sound effects and music into a folder, one WAV file for each audio item.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "Effects.h"
#include "Music.h"

namespace {

// Puts the lowest byte first: 44100 in four bytes is 44 AC 00 00 in hex. Negative samples come out
// in two's complement.
template <int bytes>
std::string LittleEndian(std::int64_t value) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
}

// The size counts the body alone, without the tag and the size field. Bodies here have even
// lengths, so they need no padding byte.
std::string Chunk(const char* tag, const std::string& body) {
    return tag + LittleEndian<4>(std::ssize(body)) + body;
}

/// As 16-bit PCM.
std::string EncodeWav(const synth::Clip& clip) {
    constexpr int kPcm = 1;
    constexpr int kBits = 16;
    const std::int64_t frameBytes = std::ssize(clip) * kBits / 8;
    const std::string format = LittleEndian<2>(kPcm) + LittleEndian<2>(std::ssize(clip)) +
                               LittleEndian<4>(synth::kSampleRate) + LittleEndian<4>(synth::kSampleRate * frameBytes) +
                               LittleEndian<2>(frameBytes) + LittleEndian<2>(kBits);
    std::string data;
    // The first channel sets the length, so a clip needs at least one channel and all of them must
    // be equally long.
    for (std::size_t frame = 0; frame < clip.front().Samples().size(); ++frame) {
        // Channels alternate within a frame. A sample of 0.55 becomes 18022, while one beyond 1
        // would not fit into 16 bits.
        for (const synth::Signal& channel : clip)
            data += LittleEndian<2>(std::lround(channel.Samples()[frame] * INT16_MAX));
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here reveals a failed write while it can still be thrown; the destructor would
    // close the file without a word.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("usage: synth FOLDER");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    for (const auto& [name, clip] : synth::Effects()) Write(folder / (name + ".wav"), EncodeWav(clip));
    // Music draws on the random sequence after the effects have, so a change to them also alters
    // its noise and timing.
    Write(folder / "game_loop.wav", EncodeWav(synth::Music()));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "synth: " << error.what() << '\n';
    return 1;
}
