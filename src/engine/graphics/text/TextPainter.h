#pragma once

#include <string_view>

#include "engine/graphics/TextStyle.h"
#include "engine/graphics/raster/ContentKey.h"
#include "engine/graphics/raster/Raster.h"

namespace engine {

ContentKey KeyOfText(std::string_view text, const TextStyle& style);

/// The text, set in a box of `size` units at `scale` pixels to the unit, with its letters in `color`, whose alpha is
/// left to whoever draws it. The raster reaches outside the box wherever the ink does.
RasterPtr RasterizeText(std::string_view text, const TextStyle& style, Color color, Vec2 size, Vec2 scale);

}  // namespace engine
