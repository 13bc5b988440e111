#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/raster/ContentKey.h"

namespace engine {

/// Finds the parts of the screen that look different from one frame to the next, so that only those are painted.
class Damage {
public:
    /// Low strips that cover all that has changed since the last call: at first, or at another size, the whole screen.
    std::vector<PixelBox> Find(const std::vector<Quad>& quads, int width, int height);

private:
    PixelBox screen_;
    /// For each tile of the screen, a digest of the quads that touch it.
    std::vector<ContentKey> tiles_;
};

}  // namespace engine
