/*
 * Paints quads one after another into a bitmap, picking for each the cheapest way that gives the
 * right pixels: a fill, a row by row copy, sampling along the axes, or sampling at any angle. The
 * samplers mix the four nearest raster pixels and treat what lies outside the raster as clear,
 * which softens the edges. Apart from opaque fills and copies, rows are blended over what is
 * already there, so the order of the quads matters. One line buffer is reused between quads.
 */
#include "engine/graphics/SoftwareRenderer.h"

#include "engine/graphics/raster/PixelRows.h"

namespace engine {
namespace {

/// A place between the centres of two neighbouring pixels of a raster.
struct Straddle {
    // Pixel centres lie at halves, so 2.75 becomes 2.25, or 576 in 256ths: pixel 2, and 64/256 of
    // the way to pixel 3.
    explicit Straddle(float coordinate) : Straddle(Snap((coordinate - 0.5f) * 256)) {}
    // The shift rounds down below zero too: -64 gives pixel -1 and a way of 192, so the way is
    // never negative.
    explicit Straddle(int in256ths) : first(in256ths >> 8), way(in256ths & 255) {}

    int first;
    unsigned way;
};

class SoftwareRenderer {
public:
    /// The target stands for `area` of the picture.
    SoftwareRenderer(Bitmap& target, const PixelBox& area) : target_(target), area_(area) {}

    void Paint(const Quad& quad);

private:
    void FillBox(const PixelBox& box, Pixel color);
    void CopyAligned(const Quad& quad, const PixelBox& box);
    void SampleUpright(const Quad& quad, const PixelBox& box);
    void SampleTurned(const Quad& quad, const PixelBox& box);
    // Takes picture coordinates, which must lie inside the area, and subtracts the area's lower
    // left corner.
    Pixel* At(int x, int y) { return target_.Row(y - area_.bottom) + (x - area_.left); }

    Bitmap& target_;
    PixelBox area_;
    std::vector<Pixel> line_;
};

void SoftwareRenderer::Paint(const Quad& quad) {
    const PixelBox box = quad.clip.Within(area_);
    if (box.IsEmpty()) return;
    if (!quad.raster) {
        FillBox(box, quad.tint);
    } else if (quad.IsAligned()) {
        CopyAligned(quad, box);
    } else if (quad.across.y == 0 && quad.up.x == 0) {
        SampleUpright(quad, box);
    } else {
        SampleTurned(quad, box);
    }
}

void SoftwareRenderer::FillBox(const PixelBox& box, Pixel color) {
    line_.assign(box.Width(), color);
    for (int y = box.bottom; y < box.top; ++y) {
        // Alpha is in the highest bits, so any value from here up is opaque and can overwrite
        // without blending.
        if (color >= kOpaqueBlack) {
            std::ranges::copy(line_, At(box.left, y));
        } else {
            BlendRow(At(box.left, y), line_.data(), box.Width());
        }
    }
}

void SoftwareRenderer::CopyAligned(const Quad& quad, const PixelBox& box) {
    const int left = Snap(quad.corner.x);
    const int bottom = Snap(quad.corner.y);
    // The clip includes a ring for soft edges, where this raster has no pixels to read.
    const PixelBox shown = box.Within({left, bottom, left + quad.columns, bottom + quad.rows});
    if (shown.IsEmpty()) return;

    const Bitmap& pixels = quad.raster->Pixels();
    // A plain copy is right only if no pixel lets the ground through and the tint changes nothing.
    const bool covers = quad.raster->IsOpaque() && quad.tint == kOpaqueWhite;
    for (int y = shown.bottom; y < shown.top; ++y) {
        const Pixel* source = pixels.Row(y - bottom) + (shown.left - left);
        if (covers) {
            std::copy_n(source, shown.Width(), At(shown.left, y));
        } else {
            BlendRow(At(shown.left, y), source, shown.Width(), quad.tint);
        }
    }
}

void SoftwareRenderer::SampleUpright(const Quad& quad, const PixelBox& box) {
    const Bitmap& source = quad.raster->Pixels();
    // Stands in for the rows below and above the raster, so the first and last rows fade out.
    const std::vector<Pixel> clear(quad.columns);
    const auto row = [&](int y) { return y >= 0 && y < quad.rows ? source.Row(y) : clear.data(); };

    // Two clear pixels at either end soften the edge, and take the samples that miss.
    constexpr int kMargin = 2;
    std::vector<Pixel> mixed(quad.columns + 2 * kMargin);
    std::vector<Straddle> columns;
    for (int x = box.left; x < box.right; ++x) {
        Straddle& column = columns.emplace_back((static_cast<float>(x) + 0.5f - quad.corner.x) / quad.across.x);
        // Keeps both samples inside the buffer: with 10 columns the highest index is 12, and its
        // neighbour 13 is the last of the 14 entries.
        column.first = std::clamp(column.first, -kMargin, quad.columns) + kMargin;
    }

    line_.resize(columns.size());
    for (int y = box.bottom; y < box.top; ++y) {
        const Straddle rows((static_cast<float>(y) + 0.5f - quad.corner.y) / quad.up.y);
        // Mixes the two raster rows once for the whole line, so that each pixel below needs only
        // one mix between columns.
        LerpRows(mixed.data() + kMargin, row(rows.first), row(rows.first + 1), quad.columns, rows.way);
        std::ranges::transform(columns, line_.begin(), [&mixed](const Straddle& column) {
            const Pixel left = mixed[column.first];
            const Pixel right = mixed[column.first + 1];
            return left == right ? left : Lerp(left, right, column.way);
        });
        BlendRow(At(box.left, y), line_.data(), box.Width(), quad.tint);
    }
}

void SoftwareRenderer::SampleTurned(const Quad& quad, const PixelBox& box) {
    // The area of one raster pixel in the picture. When it is zero the quad has collapsed, and the
    // way back to the raster would divide by zero.
    const float area = quad.across.x * quad.up.y - quad.across.y * quad.up.x;
    if (!std::isnormal(area)) return;
    // Inverts the quad's steps, to tell how many columns and rows a way in the picture covers.
    // With across (0, 1) and up (-1, 0), a quarter turn, one pixel to the right is (0, -1): one
    // row down.
    const auto toRaster = [&](Vec2 way) {
        return Vec2{way.x * quad.up.y - way.y * quad.up.x, way.y * quad.across.x - way.x * quad.across.y} / area;
    };
    // In 65536ths of a pixel, which do not drift visibly over the longest row.
    const auto fixed = [](float value) { return std::llround(std::clamp(value, -1e9f, 1e9f) * 65536.0); };
    const Vec2 step = toRaster({1, 0});
    const std::int64_t stepU = fixed(step.x);
    const std::int64_t stepV = fixed(step.y);

    const Bitmap& source = quad.raster->Pixels();
    const auto at = [&](int x, int y) { return x < quad.columns ? source.At(x, y) : 0; };
    const auto sample = [&](std::int64_t u, std::int64_t v) -> Pixel {
        // Column and row -1 still count, as they blend into the first pixels. This test must come
        // before the casts below, which are sure to fit only for places near the raster.
        if (u >> 16 < -1 || u >> 16 >= quad.columns || v >> 16 < -1 || v >> 16 >= quad.rows) return 0;
        // Goes from 65536ths to 256ths. The half pixel has been taken off already, so this uses
        // the constructor that doesn't subtract it.
        const auto [x, wayX] = Straddle(static_cast<int>(u >> 8));
        const auto [y, wayY] = Straddle(static_cast<int>(v >> 8));
        // Some of the four pixels may lie outside here, so they go through the checked lookup,
        // which also clears columns that the fill amount cuts off.
        if (x < 0 || y < 0 || x + 1 == quad.columns || y + 1 == quad.rows) {
            return Lerp(Lerp(at(x, y), at(x + 1, y), wayX), Lerp(at(x, y + 1), at(x + 1, y + 1), wayX), wayY);
        }
        const Pixel* lower = source.Row(y) + x;
        const Pixel* upper = source.Row(y + 1) + x;
        // In flat areas all four pixels are equal, and mixing would change nothing.
        if (lower[0] == lower[1] && upper[0] == upper[1] && lower[0] == upper[0]) return lower[0];
        return Lerp(Lerp(lower[0], lower[1], wayX), Lerp(upper[0], upper[1], wayX), wayY);
    };

    line_.resize(box.Width());
    for (int y = box.bottom; y < box.top; ++y) {
        // Maps the centre of the row's first pixel, and then counts from raster pixel centres.
        // Starting anew for each row keeps rounding errors from adding up down the picture.
        const Vec2 start = toRaster(ToVec2(box.left, y) + Vec2{0.5f, 0.5f} - quad.corner) - Vec2{0.5f, 0.5f};
        std::int64_t u = fixed(start.x);
        std::int64_t v = fixed(start.y);
        for (Pixel& pixel : line_) {
            pixel = sample(u, v);
            u += stepU;
            v += stepV;
        }
        BlendRow(At(box.left, y), line_.data(), box.Width(), quad.tint);
    }
}

}  // namespace

Bitmap PaintQuads(const std::vector<Quad>& quads, const PixelBox& area, Pixel ground) {
    Bitmap picture(area.Width(), area.Height(), ground);
    // The area takes its size from the bitmap itself, so that painting stays inside its rows.
    SoftwareRenderer renderer(picture,
                              {area.left, area.bottom, area.left + picture.Width(), area.bottom + picture.Height()});
    for (const Quad& quad : quads) renderer.Paint(quad);
    return picture;
}

}  // namespace engine
