#include "engine/graphics/raster/Raster.h"

namespace engine {
namespace {

// Not a `Static`: a serial must stay unique for as long as anybody keeps its raster.
std::uint64_t madeCount = 0;

}  // namespace

RasterPtr Raster::Trimmed(Bitmap pixels, Vec2 origin) {
    const PixelBox ink = pixels.InkBox();
    if (ink != pixels.Box()) pixels = pixels.Cropped(ink);
    return std::make_shared<const Raster>(std::move(pixels), origin + ToVec2(ink.left, ink.bottom));
}

std::uint64_t Raster::MadeCount() {
    return madeCount;
}

Raster::Raster(Bitmap pixels, Vec2 origin)
    : pixels_(std::move(pixels)), origin_(origin), opaque_(pixels_.IsOpaque()), serial_(++madeCount) {}

}  // namespace engine
