#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Static.h"

namespace engine {

/// The display, in pixels. The host keeps it up to date.
class Screen {
public:
    static inline Static<Vec2> size;

    static int Width() { return static_cast<int>(size->x); }
    static int Height() { return static_cast<int>(size->y); }
};

}  // namespace engine
