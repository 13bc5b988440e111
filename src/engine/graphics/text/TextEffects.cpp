/*
 * Paints outlines and shadows beneath what is already drawn, in place. Both effects derive a
 * coverage for each pixel from the sheet's alpha, and Underlay slips that much colour in under the
 * existing pixel. The sheet keeps its size, so the caller must leave empty room around the ink.
 */
#include "engine/graphics/text/TextEffects.h"

namespace engine {
namespace {

/// Puts `color` under the sheet, as much of it at each pixel as `coverage` says.
template <class Coverage>
void Underlay(Bitmap& sheet, Color color, Coverage coverage) {
    const Pixel ink = ToPixel(color);
    for (int y = 0; y < sheet.Height(); ++y) {
        Pixel* row = sheet.Row(y);
        for (int x = 0; x < sheet.Width(); ++x) {
            if (row[x] >= kOpaqueBlack) continue;
            if (const unsigned covered = coverage(x, y)) row[x] = Over(row[x], Faded(ink, covered));
        }
    }
}

}  // namespace

void AddOutline(Bitmap& sheet, float width, Color color) {
    // A pixel's alpha tells how far into it the ink reaches, so each pixel on the edge stamps a disc that much wider.
    const int reach = Snap(width) + 1;
    const int side = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            disc.push_back(Snap((width - static_cast<float>(std::hypot(x, y))) * 255));
    }

    const int stride = sheet.Width() + 2 * reach;
    std::vector<int> rim(static_cast<std::size_t>(stride) * (sheet.Height() + 2 * reach));
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            const auto alpha = static_cast<int>(AlphaOf(sheet.Row(y)[x]));
            if (alpha == 0) continue;
            if ((sheet.At(x - 1, y) & sheet.At(x + 1, y) & sheet.At(x, y - 1) & sheet.At(x, y + 1)) >= kOpaqueBlack)
                continue;
            for (int row = 0; row < side; ++row) {
                int* stamped = &rim[(y + row) * stride + x];
                // With a width of 2, an opaque pixel stamps 510 + 255 at its centre, 255 at
                // distance 2 and 0 at distance 3. As the rim starts at 0, the maximum keeps
                // negative values out.
                for (int i = 0; i < side; ++i) stamped[i] = std::max(stamped[i], disc[row * side + i] + alpha);
            }
        }
    }
    Underlay(sheet, color, [&](int x, int y) { return std::min(rim[(y + reach) * stride + x + reach], 255); });
}

void AddShadow(Bitmap& sheet, Vec2 offset, Color color) {
    const auto whole = [](float length) {
        // An offset other than 0 moves by at least one pixel: 0.3 becomes 1 and -0.3 becomes -1.
        return length == 0 ? 0 : Snap(std::copysign(std::max(std::abs(length), 1.0f), length));
    };
    const int right = whole(offset.x);
    const int up = whole(offset.y);
    // Underlay writes to the sheet while it asks for coverage, so without the copy new shadow
    // pixels would cast shadows too.
    const Bitmap caster = sheet;
    Underlay(sheet, color, [&](int x, int y) { return AlphaOf(caster.At(x - right, y - up)); });
}

}  // namespace engine
