#pragma once

#include "engine/graphics/raster/Pixel.h"

namespace engine {

/// Lays `count` pixels, each multiplied by `tint`, over as many others.
void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint = kOpaqueWhite);

/// `Lerp` for `count` pairs of pixels at once.
void LerpRows(Pixel* target, const Pixel* from, const Pixel* to, int count, unsigned way);

}  // namespace engine
