#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Bitmap;
class Raster;

/// A picture with a fixed number of pixels, which are counted from the lower left.
class Texture {
public:
    Texture(int width, int height, Color fill = kClear);
    explicit Texture(Bitmap pixels);

    int Width() const;
    int Height() const;
    /// Clear outside the texture.
    Color GetPixel(int x, int y) const;

    const std::shared_ptr<const Raster>& GetRaster() const { return raster_; }

protected:
    void SetPixels(Bitmap pixels);

private:
    std::shared_ptr<const Raster> raster_;
};

}  // namespace engine
