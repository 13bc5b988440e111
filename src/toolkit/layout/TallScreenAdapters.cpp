#include "toolkit/layout/TallScreenAdapters.h"

#include <algorithm>

#include "engine/graphics/Screen.h"

bool IPhoneXResize::IsLargeScreen() {
    if (*simulateIPhoneX) return true;
    const auto [shorter, longer] = std::minmax({engine::Screen::Width(), engine::Screen::Height()});
    return shorter > 0 && longer / shorter >= 2;
}
