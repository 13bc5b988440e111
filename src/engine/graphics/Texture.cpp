/*
 * Holds a picture as an unchanging raster; setting pixels swaps in a new raster, so whoever holds
 * the old one still sees the old picture.
 */
#include "engine/graphics/Texture.h"

#include "engine/graphics/raster/Raster.h"

namespace engine {

Texture::Texture(int width, int height, Color fill) : Texture(Bitmap(width, height, ToPixel(fill))) {}

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

int Texture::Width() const {
    return raster_->Width();
}

int Texture::Height() const {
    return raster_->Height();
}

Color Texture::GetPixel(int x, int y) const {
    const Pixel pixel = raster_->Pixels().At(x, y);
    // Also the case outside the bitmap; it keeps the division below from dividing by zero.
    if (AlphaOf(pixel) == 0) return kClear;
    const auto alpha = static_cast<float>(AlphaOf(pixel));
    // Undoes the premultiplied alpha: 64 at alpha 128 gives 0.5.
    const auto channel = [&](int shift) { return static_cast<float>(pixel >> shift & 0xff) / alpha; };
    return {channel(16), channel(8), channel(0), alpha / 255};
}

void Texture::SetPixels(Bitmap pixels) {
    const Vec2 origin = CenteredOrigin(pixels.Box());
    raster_ = std::make_shared<const Raster>(std::move(pixels), origin);
}

}  // namespace engine
