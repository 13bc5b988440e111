#include "scenes/kit/Tone.h"

#include <array>
#include <cstdint>

namespace kit {
namespace {

/// The highlight, the top, the foot and the shade of the lacquer, then the light and the dark of its rim.
using Shades = std::array<std::uint32_t, 6>;

constexpr Shades kShades[] = {
    {0x8fa4ff, 0x4862d2, 0x22328c, 0x141d58, 0xffeeb4, 0xc98a1e},  // Blue
    {0xa0f8a0, 0x36bd50, 0x0f7c32, 0x0a5526, 0xffeeb4, 0xc98a1e},  // Green
    {0xffb0a0, 0xee443e, 0xb4162a, 0x6e0a1a, 0xffeeb4, 0xc98a1e},  // Red
    {0xfffbe0, 0xffe085, 0xe39d22, 0x9a5f0c, 0xffeeb4, 0xc98a1e},  // Gold
    {0xd9aeff, 0x9450dc, 0x52208f, 0x30105c, 0xffeeb4, 0xc98a1e},  // Purple
    {0x555b80, 0x383d5e, 0x242842, 0x171a30, 0x5d6388, 0x363a58},  // Grey
};

}  // namespace

engine::Sprite InTone(std::string_view art, Tone tone) {
    std::vector<engine::ColorSwap> swaps;
    for (std::size_t i = 0; i < Shades().size(); ++i) {
        swaps.push_back({engine::Color::Rgb(kShades[Blue][i]), engine::Color::Rgb(kShades[tone][i])});
    }
    return engine::Sprite::Load(art, swaps);
}

}  // namespace kit
