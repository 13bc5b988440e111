#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Geometry.h"

namespace engine {

/// The point turned about the origin, anticlockwise. Quarter turns are exact, so that they keep a picture sharp.
inline Vec2 Rotated(Vec2 point, float degrees) {
    if (degrees == 0) return point;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    Vec2 turn{std::cos(radians), std::sin(radians)};
    if (std::fmod(degrees, 90.0f) == 0) turn = {std::round(turn.x), std::round(turn.y)};
    return {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
}

}  // namespace engine
