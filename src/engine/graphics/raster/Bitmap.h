#pragma once

#include <cstddef>
#include <vector>

#include "engine/graphics/raster/Pixel.h"

namespace engine {

/// Pixels in memory. Row 0 is the lowest, as y runs up everywhere in the engine.
class Bitmap {
public:
    /// Nothing is made wider or higher than this.
    static constexpr int kMaxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0)
        : width_(std::clamp(width, 0, kMaxSide)),
          height_(std::clamp(height, 0, kMaxSide)),
          pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelBox Box() const { return {0, 0, width_, height_}; }
    std::size_t Bytes() const { return pixels_.size() * sizeof(Pixel); }

    Pixel* Row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    /// Clear outside the bitmap.
    Pixel At(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_ ? Row(y)[x] : 0; }

    bool IsOpaque() const;
    /// The least box that holds all that is not clear.
    PixelBox InkBox() const;
    /// A copy of the box, clear where that lies outside.
    Bitmap Cropped(const PixelBox& box) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
