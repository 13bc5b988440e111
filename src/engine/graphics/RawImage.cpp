/*
 * Draws the texture's current raster, stretched to its rectangle; a width of 64 over 128 pixels
 * gives a stretch of 2.
 */
#include "engine/graphics/RawImage.h"

#include "engine/graphics/Renderer.h"

namespace engine {

void RawImage::Draw(Renderer& renderer, const Placement& placement) {
    // Sizes of zero must stop here, before the division below.
    if (!texture || texture->Width() == 0 || texture->Height() == 0 || !renderer.CanShow(placement)) return;
    const Vec2 extent = Abs(placement.size * placement.scale);
    const Vec2 pixels = ToVec2(texture->Width(), texture->Height());
    renderer.Draw(texture->GetRaster(), placement, color, {extent.x / pixels.x, extent.y / pixels.y});
}

}  // namespace engine
