#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/raster/Bitmap.h"

namespace engine {

/// Finished pixels, ready to be drawn, and where they lie in the rectangle that they were made for.
class Raster {
public:
    /// Without the clear margins of `pixels`, which would only cost time and memory.
    static std::shared_ptr<const Raster> Trimmed(Bitmap pixels, Vec2 origin);
    /// How many rasters this process has made so far.
    static std::uint64_t MadeCount();

    Raster(Bitmap pixels, Vec2 origin);

    const Bitmap& Pixels() const { return pixels_; }
    /// In pixels, from the rectangle's centre to the lower left corner of the bitmap.
    Vec2 Origin() const { return origin_; }
    bool IsOpaque() const { return opaque_; }
    /// No other raster has it.
    std::uint64_t Serial() const { return serial_; }
    std::size_t Bytes() const { return sizeof *this + pixels_.Bytes(); }

private:
    Bitmap pixels_;
    Vec2 origin_;
    bool opaque_;
    std::uint64_t serial_;
};

using RasterPtr = std::shared_ptr<const Raster>;

/// The origin of a bitmap that covers its rectangle exactly.
inline Vec2 CenteredOrigin(const Bitmap& pixels) {
    return ToVec2(pixels.Width(), pixels.Height()) * -0.5f;
}

}  // namespace engine
