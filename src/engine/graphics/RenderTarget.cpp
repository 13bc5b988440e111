/*
 * Copies a region of the active target, or of a freshly painted screen when there is none, into a
 * new texture.
 */
#include "engine/graphics/RenderTarget.h"

#include <span>

#include "engine/graphics/Drawing.h"

namespace engine {

std::shared_ptr<Texture> RenderTarget::ReadPixels(int x, int y, int width, int height) {
    const PixelBox region{x, y, x + width, y + height};
    const std::shared_ptr<RenderTarget>& target = *active;
    Bitmap copy = target ? target->GetRaster()->Pixels().Cropped(region) : CaptureScreen().Cropped(region);
    for (int row = 0; row < copy.Height(); ++row) {
        // Sets full alpha and keeps the colour bits, so clear pixels turn black.
        for (Pixel& pixel : std::span(copy.Row(row), copy.Width())) pixel |= kOpaqueBlack;
    }
    return std::make_shared<Texture>(std::move(copy));
}

}  // namespace engine
