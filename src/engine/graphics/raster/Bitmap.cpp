/*
 * Scans and copies the pixel rows of a bitmap.
 */
#include "engine/graphics/raster/Bitmap.h"

namespace engine {

bool Bitmap::IsOpaque() const {
    // Alpha is the top byte, so one comparison tests it; a bitmap without pixels counts as opaque.
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel >= kOpaqueBlack; });
}

PixelBox Bitmap::InkBox() const {
    PixelBox ink;
    for (int y = 0; y < height_; ++y) {
        const Pixel* row = Row(y);
        int left = 0;
        int right = width_;
        while (left < right && row[left] == 0) ++left;
        while (left < right && row[right - 1] == 0) --right;
        // Clear rows add nothing, so a wholly clear bitmap yields an empty box.
        if (left < right) ink = ink.JoinedWith({left, y, right, y + 1});
    }
    return ink;
}

Bitmap Bitmap::Cropped(const PixelBox& box) const {
    Bitmap copy(box.Width(), box.Height());
    // Uses the copy's own size, which the constructor may have clamped below the box's.
    const PixelBox shared = Box().Within({box.left, box.bottom, box.left + copy.width_, box.bottom + copy.height_});
    if (shared.IsEmpty()) return copy;
    for (int y = shared.bottom; y < shared.top; ++y) {
        std::copy_n(Row(y) + shared.left, shared.Width(), copy.Row(y - box.bottom) + (shared.left - box.left));
    }
    return copy;
}

}  // namespace engine
