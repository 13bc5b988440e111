/*
 * Checks the audio files against the list in config/audio.json. Each item's WAV file is decoded
 * into one series of samples per channel, which is then measured for length, loudness and its
 * edges. Looped items are judged by the joint between end and start, the others by how quietly
 * they begin and end.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

constexpr int kSampleRate = 44100;
const std::filesystem::path kAssets = CARDHALL_ASSETS;

using Channel = std::vector<double>;

/// No channels unless the file is whole and holds 16-bit PCM at the game's sample rate.
std::vector<Channel> ReadWav(const std::filesystem::path& path) {
    constexpr std::size_t kHeaderSize = 44;
    const std::string bytes = (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
    const auto read = [&]<class T>(T value, std::size_t offset) {
        std::memcpy(&value, &bytes[offset], sizeof value);
        return value;
    };
    // The size test must come first, because the reads after it index into the header. The length
    // at offset 40 has to match the rest of the file, so a file that is cut short, or has more
    // chunks after the samples, is refused.
    if (bytes.size() <= kHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 8) != "WAVEfmt " ||
        read(std::int32_t(), 24) != kSampleRate || read(std::int16_t(), 34) != 16 ||
        read(std::uint32_t(), 40) != bytes.size() - kHeaderSize) {
        return {};
    }
    std::vector<Channel> channels(read(std::uint16_t(), 22));
    for (std::size_t i = 0; kHeaderSize + 2 * i < bytes.size(); ++i) {
        // Samples are interleaved: with two channels, sample 5 goes to channel 1. The division
        // maps -32768 to -1.
        channels[i % channels.size()].push_back(read(std::int16_t(), kHeaderSize + 2 * i) / 32768.0);
    }
    return channels;
}

double Peak(auto first, auto last) {
    const auto [lowest, highest] = std::minmax_element(first, last);
    // Samples from -0.5 to 0.3 give 0.5. The range must not be empty, as both iterators are
    // dereferenced.
    return std::max(-*lowest, *highest);
}

/// A click is a sharper bend in the wave than any around it.
void ExpectSeamlessJoint(const Channel& samples) {
    constexpr int kAround = kSampleRate / 100;
    // Lays the last 441 samples before the first 441, so the joint lies between indices 440 and
    // 441.
    Channel joined(samples.end() - kAround, samples.end());
    joined.insert(joined.end(), samples.begin(), samples.begin() + kAround);
    double atJoint = 0;
    double elsewhere = 0;
    for (int i = 1; i + 1 < 2 * kAround; ++i) {
        // The bends centred on 440 and 441 are the ones that reach across the joint. A steady 0.1,
        // 0.2, 0.3 has a bend of 0, and 0.1, 0.2, 0.6 one of 0.3.
        double& sharpest = i == kAround - 1 || i == kAround ? atJoint : elsewhere;
        sharpest = std::max(sharpest, std::abs(joined[i - 1] - 2 * joined[i] + joined[i + 1]));
    }
    EXPECT_LE(atJoint, elsewhere);
    // Silence would pass the bend check with 0 on both sides.
    EXPECT_GT(Peak(samples.end() - kAround, samples.end()), 0.003) << "the loop has a gap";
}

TEST(Sounds, EveryListedItemIsAudibleUnclippedAndFreeOfClicks) {
    const auto items = nlohmann::json::parse(std::ifstream(kAssets / "config/audio.json")).at("items");
    ASSERT_FALSE(items.empty());
    for (const auto& item : items) {
        const std::string name = item.at("name");
        SCOPED_TRACE(name);
        const std::vector<Channel> channels = ReadWav(kAssets / "audio" / (name + ".wav"));
        EXPECT_FALSE(channels.empty());

        for (const Channel& samples : channels) {
            const double seconds = static_cast<double>(samples.size()) / kSampleRate;
            // This ends the test on failure, since the slices below need the samples: 0.04 s is
            // 1764 of them.
            ASSERT_GT(seconds, 0.04);
            EXPECT_TRUE(item.at("category") == "Music" ? seconds >= 30 : seconds < 2) << seconds << " s";
            EXPECT_GT(Peak(samples.begin(), samples.end()), 0.1);
            EXPECT_LT(Peak(samples.begin(), samples.end()), 0.9);
            if (item.at("loop")) {
                ExpectSeamlessJoint(samples);
            } else {
                EXPECT_LT(Peak(samples.begin(), samples.begin() + 2), 0.002);
                EXPECT_LT(Peak(samples.end() - 20, samples.end()), 0.002);
            }
        }
    }
}

}  // namespace
