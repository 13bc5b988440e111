/*
 * Converts between RGB and HSB, working with the hue in sixths of the colour circle.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

HsbColor HsbColor::From(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float chroma = high - low;
    // A grey has no hue, and its zero chroma would be a divisor below.
    if (chroma <= 0 || high <= 0) return {0, 0, high, color.a};

    float sixths = 4 + (color.r - color.g) / chroma;
    if (high == color.r) {
        // Counting from 6 keeps the hue positive: (1, 0, 0.5) gives 5.5, and pure red gives 6,
        // which wraps to 0.
        sixths = 6 + (color.g - color.b) / chroma;
    } else if (high == color.g) {
        sixths = 2 + (color.b - color.r) / chroma;
    }
    return {std::fmod(sixths, 6.0f) / 6, chroma / high, high, color.a};
}

Color HsbColor::ToColor() const {
    const auto channel = [this](float sixthsFromRed) {
        const float k = std::fmod(sixthsFromRed + h * 6, 6.0f);
        return b - b * s * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), a};
}

}  // namespace engine
