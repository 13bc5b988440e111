/*
 * Paints a line by measuring, for each pixel, the distance to the nearest segment. The result is
 * kept as small tiles placed relative to the object's centre, so that moving or fading the line
 * reuses them. A digest of all that shapes the pixels decides when they must be painted again.
 */
#include "engine/graphics/Polyline.h"

#include <limits>

#include "engine/core/Rotation.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/raster/ContentKey.h"

namespace engine {
namespace {

constexpr int kTileSide = 32;

struct Segment {
    Vec2 from;
    Vec2 way;

    float DistanceTo(Vec2 point) const {
        const auto dot = [](Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; };
        // Projects the point onto the segment and clamps to its ends, which makes ends and joins
        // round. A segment without length would divide by zero, so it counts as a single point and
        // paints a dot.
        const float along = way == Vec2{} ? 0 : std::clamp(dot(point - from, way) / dot(way, way), 0.0f, 1.0f);
        const Vec2 gap = point - from - way * along;
        return std::sqrt(dot(gap, gap));
    }
};

/// A line in pixels: a core and, around it, a rim.
struct Stroke {
    std::vector<Segment> segments;
    float coreRadius;
    float rimRadius;
    Pixel core;
    Pixel rim;

    Pixel ColorAt(float distance) const {
        const auto coverage = [distance](float radius) {
            // Coverage falls from full to none over one pixel: for a radius of 4 it is 255 at
            // distance 3.5, 127 at 4 and 0 at 4.5.
            return static_cast<unsigned>(std::clamp(radius + 0.5f - distance, 0.0f, 1.0f) * 255);
        };
        return distance > rimRadius + 0.5f ? 0
                                           : Over(Faded(core, coverage(coreRadius)), Faded(rim, coverage(rimRadius)));
    }

    /// Null when the line does not come near the tile.
    RasterPtr PaintTile(Vec2 corner) const {
        // The farthest pixel centre is 21.9 from the tile's centre and the soft edge adds 0.5, so
        // a reach of 22.7 misses no segment that could leave ink.
        constexpr float kCenterToCorner = kTileSide * 0.71f;
        const Vec2 center = corner + Vec2{kTileSide, kTileSide} / 2;
        std::vector<Segment> near;
        for (const Segment& segment : segments) {
            if (segment.DistanceTo(center) < rimRadius + kCenterToCorner) near.push_back(segment);
        }
        if (near.empty()) return nullptr;

        Bitmap tile(kTileSide, kTileSide);
        for (int y = 0; y < kTileSide; ++y) {
            for (int x = 0; x < kTileSide; ++x) {
                const Vec2 point = corner + ToVec2(x, y) + Vec2{0.5f, 0.5f};
                float distance = std::numeric_limits<float>::max();
                for (const Segment& segment : near) distance = std::min(distance, segment.DistanceTo(point));
                tile.Row(y)[x] = ColorAt(distance);
            }
        }
        const PixelBox ink = tile.InkBox();
        // The origin moves with the crop, so that the ink stays where it was painted.
        return std::make_shared<const Raster>(tile.Cropped(ink), corner + ToVec2(ink.left, ink.bottom));
    }

    std::vector<RasterPtr> PaintTiles() const {
        PixelBox area;
        for (const Segment& segment : segments) {
            const Rect bounds = Rect::Around(segment.from + segment.way / 2, Abs(segment.way));
            area = area.JoinedWith(PixelBox::Nearest(bounds).Grown(Snap(rimRadius) + 2));
        }
        // Bounds the work: a point far away can't ask for tiles without end.
        area = area.Within(PixelBox().Grown(Bitmap::kMaxSide));

        std::vector<RasterPtr> tiles;
        for (int y = area.bottom; y < area.top; y += kTileSide) {
            for (int x = area.left; x < area.right; x += kTileSide) {
                if (RasterPtr tile = PaintTile(ToVec2(x, y))) tiles.push_back(std::move(tile));
            }
        }
        return tiles;
    }
};

}  // namespace

void Polyline::Draw(Renderer& renderer, const Placement& placement) {
    if (color.a <= 0) return;
    // Alpha stays out of the pixels and of the key, and is applied as a tint when drawing.
    const Color opaque = color.WithAlpha(1);
    ContentKey key = KeyOf(width, opaque, outline.width, outline.color, placement.scale, placement.rotation);
    for (const Vec2 point : points) key = KeyOf(key, point);

    if (key != tilesKey_) {
        // A line has one width even under uneven scale, so it takes the geometric mean: scales of
        // 4 and 1 give 2.
        const float scale = std::sqrt(std::abs(placement.scale.x * placement.scale.y));
        Stroke stroke{.coreRadius = width / 2 * scale,
                      .rimRadius = (width / 2 + outline.width) * scale,
                      .core = ToPixel(opaque),
                      .rim = outline.width > 0 ? ToPixel(outline.color) : 0};
        const auto inPixels = [&](std::size_t i) { return Rotated(points[i] * placement.scale, placement.rotation); };
        // Fewer than two points make no segment, and so no tiles.
        for (std::size_t i = 1; i < points.size(); ++i) {
            stroke.segments.push_back({inPixels(i - 1), inPixels(i) - inPixels(i - 1)});
        }
        tiles_ = stroke.PaintTiles();
        tilesKey_ = key;
    }

    // Scale and rotation are already in the tiles. Snapping the centre moves all of them by the
    // same whole pixels, so they meet without seams.
    const Placement upright{.center = ToVec2(Snap(placement.center.x), Snap(placement.center.y)),
                            .opacity = placement.opacity};
    for (const RasterPtr& tile : tiles_) renderer.Draw(tile, upright, kWhite.WithAlpha(color.a));
}

}  // namespace engine
