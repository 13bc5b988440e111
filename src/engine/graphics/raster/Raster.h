#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/graphics/raster/Bitmap.h"

namespace engine {

/// Pixels to be drawn, and where they lie in the rectangle that they were made for. They never change, but may still be
/// in the making: all that a frame lacks is ordered first, and then painted on several processors at once.
class Raster {
public:
    /// May run on any thread, so it uses nothing but what it holds. That may include other rasters.
    using Paint = std::function<Bitmap()>;

    /// The pixels of `extent`, which `paint` starts on as soon as a processor is free.
    static std::shared_ptr<const Raster> Order(const PixelBox& extent, Vec2 origin, Paint paint);
    /// How many rasters this process has made so far.
    static std::uint64_t MadeCount();

    Raster(Bitmap pixels, Vec2 origin);
    Raster(const PixelBox& extent, Vec2 origin, Paint paint);

    int Width() const { return extent_.Width(); }
    int Height() const { return extent_.Height(); }
    /// In pixels, from the rectangle's centre to the lower left corner of the bitmap.
    Vec2 Origin() const { return origin_; }
    /// No other raster has it.
    std::uint64_t Serial() const { return serial_; }
    std::size_t Bytes() const { return sizeof *this + sizeof(Pixel) * Width() * Height(); }

    /// These two wait for the painting, or do it themselves if nobody has begun.
    const Bitmap& Pixels() const;
    bool IsOpaque() const;

private:
    void Finish() const;

    PixelBox extent_;
    Vec2 origin_;
    std::uint64_t serial_;

    mutable std::mutex painting_;
    mutable Paint paint_;
    mutable Bitmap pixels_;
    mutable bool opaque_ = false;
};

using RasterPtr = std::shared_ptr<const Raster>;

/// The origin of pixels that cover their rectangle exactly.
inline Vec2 CenteredOrigin(const PixelBox& extent) {
    return ToVec2(extent.Width(), extent.Height()) * -0.5f;
}

}  // namespace engine
