/*
 * Turns placements into quads in pixels: it resolves scale, rotation and opacity, snaps what can
 * be sharp to whole pixels, and cuts each quad by the current clip. Quads that could not show are
 * dropped here, and the rest are kept in drawing order.
 */
#include "engine/graphics/Renderer.h"

#include "engine/core/Rotation.h"

namespace engine {
namespace {

Vec2 Snapped(Vec2 point) {
    return ToVec2(Snap(point.x), Snap(point.y));
}

/// The pixels under a parallelogram, and the ring around them that its soft edge can reach.
PixelBox Reach(Vec2 center, Vec2 side, Vec2 otherSide) {
    // The bounds of a parallelogram are the sums of its sides' extents: sides (3, 4) and (-4, 3)
    // need 7 by 7.
    return PixelBox::Nearest(Rect::Around(center, Abs(side) + Abs(otherSide))).Grown(1);
}

}  // namespace

bool Quad::IsAligned() const {
    return across == Vec2{1, 0} && up == Vec2{0, 1} && corner == Snapped(corner);
}

bool Renderer::CanShow(const Placement& placement, float margin) const {
    const Vec2 extent = (placement.size + Vec2{margin, margin} * 2) * placement.scale;
    // One test of the product turns away zero, infinite and NaN extents alike.
    if (!std::isnormal(extent.x * extent.y)) return false;
    const PixelBox reach =
        Reach(placement.center, Rotated({extent.x, 0}, placement.rotation), Rotated({0, extent.y}, placement.rotation));
    return !reach.Within(clip).IsEmpty();
}

void Renderer::Fill(const Placement& placement, Color color) {
    // The size is rounded apart from the position, so a moving fill keeps its size, and a very
    // thin one still gets one pixel.
    const PixelBox extent = PixelExtent(placement.size, placement.scale);
    const Vec2 size = ToVec2(extent.Width(), extent.Height());
    const Vec2 corner = Snapped(placement.center - size / 2);
    const PixelBox box = PixelBox::Nearest({corner.x, corner.y, size.x, size.y}).Within(clip);
    const Pixel tint = ToPixel(color.WithAlpha(color.a * placement.opacity));
    if (!box.IsEmpty() && tint != 0) quads_.push_back({.tint = tint, .clip = box});
}

void Renderer::Draw(RasterPtr raster, const Placement& placement, Color tint, Vec2 stretch, float fillAmount) {
    Quad quad{.columns = raster->Width(),
              .rows = raster->Height(),
              .across = Rotated({std::copysign(stretch.x, placement.scale.x), 0}, placement.rotation),
              .up = Rotated({0, std::copysign(stretch.y, placement.scale.y)}, placement.rotation),
              .tint = ToPixel(tint.WithAlpha(tint.a * placement.opacity))};
    const Vec2 origin = raster->Origin();
    if (fillAmount < 1) {
        const float width = std::abs(placement.size.x * placement.scale.x) / stretch.x;
        // Counts in raster pixels from the left edge of the rectangle: with a width of 100, an
        // origin of -50 and a fill of 0.25, (0.25 - 0.5) * 100 + 50 leaves 25 columns.
        quad.columns = std::min(quad.columns, Snap((fillAmount - 0.5f) * width - origin.x));
    }
    if (quad.columns <= 0 || quad.rows <= 0 || quad.tint == 0) return;

    // The raster's origin is measured from the centre of the placement, along the quad's own
    // steps.
    quad.corner = placement.center + quad.across * origin.x + quad.up * origin.y;
    // When the steps are whole pixels, a corner between pixels would only blur the picture.
    if (stretch == Vec2{1, 1} && quad.across == Snapped(quad.across)) quad.corner = Snapped(quad.corner);

    const Vec2 side = quad.across * static_cast<float>(quad.columns);
    const Vec2 otherSide = quad.up * static_cast<float>(quad.rows);
    quad.clip = Reach(quad.corner + (side + otherSide) / 2, side, otherSide).Within(clip);
    quad.raster = std::move(raster);
    if (!quad.clip.IsEmpty()) quads_.push_back(std::move(quad));
}

PixelBox PixelExtent(Vec2 size, Vec2 scale) {
    const auto side = [](float length) { return std::clamp(Snap(std::abs(length)), 1, Bitmap::kMaxSide); };
    return {0, 0, side(size.x * scale.x), side(size.y * scale.y)};
}

}  // namespace engine
