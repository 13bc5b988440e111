#pragma once

#include <string_view>

namespace engine {

/// Turns the share of the time that has gone by into the share of the way that has been covered. Both run from 0 to 1,
/// though some eases stray past the ends in between.
using Ease = float (*)(float);

/// "linear", "spring", or "easeIn", "easeOut" or "easeInOut" followed by Quad, Cubic, Quart, Quint, Sine, Expo, Circ,
/// Bounce, Back or Elastic. Throws for any other name.
Ease FindEase(std::string_view name);

}  // namespace engine
