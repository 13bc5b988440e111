#include "engine/graphics/raster/PixelRows.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

// The compiler's own vectors: one source for SSE, NEON and whatever else it targets.
using Pixels = Pixel __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
constexpr int kAtOnce = sizeof(Pixels) / sizeof(Pixel);

/// Every channel of some pixels, widened so that it can be multiplied.
struct Wide {
    Channels even;
    Channels odd;
};

Wide Widen(Pixels pixels) {
    const auto channels = std::bit_cast<Channels>(pixels);
    return {channels & 0xff, channels >> 8};
}

/// Keeps the high byte of each channel.
Pixels Narrow(Channels even, Channels odd) {
    return std::bit_cast<Pixels>(even >> 8 | (odd & 0xff00));
}

/// Each channel times its factor over 255, rounded.
Pixels Multiply(Pixels pixels, const Wide& factors) {
    const Wide wide = Widen(pixels);
    const Channels even = wide.even * factors.even + 128;
    const Channels odd = wide.odd * factors.odd + 128;
    return Narrow(even + (even >> 8), odd + (odd >> 8));
}

Pixels Over(Pixels above, Pixels below) {
    const Pixels rest = ~above >> 24;
    const auto factor = std::bit_cast<Channels>(rest | rest << 16);
    return above + Multiply(below, {factor, factor});
}

/// Writes `combine` of two rows into a third, which may be one of them.
template <class Combine>
void CombineRows(Pixel* target, const Pixel* first, const Pixel* second, int count, Combine combine) {
    const auto step = [&](int at, std::size_t bytes) {
        Pixels a{};
        Pixels b{};
        std::memcpy(&a, first + at, bytes);
        std::memcpy(&b, second + at, bytes);
        const Pixels result = combine(a, b);
        std::memcpy(target + at, &result, bytes);
    };
    int at = 0;
    for (; at + kAtOnce <= count; at += kAtOnce) step(at, sizeof(Pixels));
    for (; at < count; ++at) step(at, sizeof(Pixel));
}

}  // namespace

[[gnu::flatten]] void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint) {
    if (tint == kOpaqueWhite) {
        CombineRows(target, source, target, count, [](Pixels above, Pixels below) { return Over(above, below); });
        return;
    }
    const Wide factors = Widen(Pixels{} + tint);
    CombineRows(target, source, target, count,
                [factors](Pixels above, Pixels below) { return Over(Multiply(above, factors), below); });
}

[[gnu::flatten]] void LerpRows(Pixel* target, const Pixel* from, const Pixel* to, int count, unsigned way) {
    const Channels gone = Channels{} + static_cast<std::uint16_t>(way);
    const Channels left = 256 - gone;
    CombineRows(target, from, to, count, [=](Pixels first, Pixels second) {
        const Wide a = Widen(first);
        const Wide b = Widen(second);
        return Narrow(a.even * left + b.even * gone + 128, a.odd * left + b.odd * gone + 128);
    });
}

}  // namespace engine
