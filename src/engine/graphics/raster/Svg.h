#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/raster/Bitmap.h"
#include "engine/graphics/raster/ContentKey.h"

namespace engine {

/// A vector drawing that can be rasterised at any width and height, and in other colours.
class Svg {
public:
    /// Throws when the markup has no root element with a size or a view box.
    explicit Svg(std::string markup);

    Vec2 Size() const { return size_; }
    ContentKey Key() const { return key_; }

    Bitmap Rasterize(int width, int height, const std::vector<ColorSwap>& swaps) const;

private:
    /// Fills some rows of a picture of the whole drawing.
    void PaintBand(Bitmap& picture, int bottom, int top, const std::vector<ColorSwap>& swaps) const;

    std::string markup_;
    /// As the markup has it, with y running down.
    Rect viewBox_;
    /// Where more attributes can go into the root element.
    std::size_t rootEnd_ = 0;
    Vec2 size_;
    ContentKey key_;
};

}  // namespace engine
