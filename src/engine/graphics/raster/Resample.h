#pragma once

#include "engine/graphics/raster/Bitmap.h"

namespace engine {

/// The whole picture, filtered to another size.
Bitmap Resized(Bitmap source, int width, int height);

/// The picture at another size with its border, given in pixels, left as it is: only the middle stretches.
Bitmap ResizedInsideBorder(const Bitmap& source, int width, int height, const Insets& border);

}  // namespace engine
