#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Paints quads with the processor alone: composed sprites, screenshots, and windows without a graphics card.
/// The result shows `area` of their picture, over a plain ground.
Bitmap PaintQuads(const std::vector<Quad>& quads, const PixelBox& area, Pixel ground = kOpaqueBlack);

}  // namespace engine
