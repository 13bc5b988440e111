#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// 0xAARRGGBB, the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaqueBlack = 0xff000000;
inline constexpr Pixel kOpaqueWhite = 0xffffffff;

constexpr unsigned AlphaOf(Pixel pixel) {
    return pixel >> 24;
}

constexpr Pixel ToPixel(Color color) {
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
    const auto channel = [&](float value) { return static_cast<Pixel>(unit(value) * unit(color.a) * 255 + 0.5f); };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

/// The way from `from` to `to`, in 256ths. Two channels go through each multiplication.
constexpr Pixel Lerp(Pixel from, Pixel to, unsigned way) {
    constexpr Pixel kEven = 0x00ff00ff;
    const auto pair = [way](Pixel a, Pixel b) { return (a & kEven) * (256 - way) + (b & kEven) * way + 0x00800080; };
    return (pair(from, to) >> 8 & kEven) | (pair(from >> 8, to >> 8) & ~kEven);
}

/// The pixel where only `coverage` 255ths of it are covered.
constexpr Pixel Faded(Pixel pixel, unsigned coverage) {
    return Lerp(0, pixel, coverage + (coverage >> 7));
}

constexpr Pixel Over(Pixel above, Pixel below) {
    return above + Faded(below, 255 - AlphaOf(above));
}

/// The nearest pixel edge. A wild coordinate lands far off any screen instead of overflowing.
inline int Snap(float coordinate) {
    constexpr float kFar = 1 << 20;
    return static_cast<int>(coordinate > -kFar ? std::floor(std::min(coordinate, kFar) + 0.5f) : -kFar);
}

/// Whole pixels, from `left` and `bottom` up to, but not including, `right` and `top`.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    static PixelBox Nearest(const Rect& r) { return {Snap(r.x), Snap(r.y), Snap(r.x + r.width), Snap(r.y + r.height)}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return top - bottom; }
    constexpr bool IsEmpty() const { return right <= left || top <= bottom; }
    constexpr PixelBox Grown(int by) const { return {left - by, bottom - by, right + by, top + by}; }
    constexpr PixelBox Within(const PixelBox& o) const {
        return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
    }
    constexpr PixelBox JoinedWith(const PixelBox& o) const {
        if (IsEmpty() || o.IsEmpty()) return IsEmpty() ? o : *this;
        return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)};
    }

    friend constexpr bool operator==(const PixelBox&, const PixelBox&) = default;
};

constexpr Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

inline Vec2 Abs(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

}  // namespace engine
