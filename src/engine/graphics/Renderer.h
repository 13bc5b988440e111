#pragma once

#include <utility>
#include <vector>

#include "engine/graphics/raster/Raster.h"
#include "engine/scene/RectTransform.h"

namespace engine {

/// The one thing that a renderer can draw: a raster, or without one an upright fill, tinted and clipped.
struct Quad {
    RasterPtr raster;
    /// How many pixels of the raster show, from its lower left.
    int columns = 0;
    int rows = 0;
    /// Where the lower left corner goes, and the steps that one column and one row take from there.
    Vec2 corner;
    Vec2 across{1, 0};
    Vec2 up{0, 1};
    Pixel tint = kOpaqueWhite;
    /// The pixels that it may touch.
    PixelBox clip;

    /// Whether the raster's pixels fall on those of the target one to one.
    bool IsAligned() const;
    bool operator==(const Quad&) const = default;
};

/// What graphics draw with. It places and clips, and keeps the quads for whoever will paint them.
class Renderer {
public:
    /// Nothing is drawn outside it.
    PixelBox clip;

    explicit Renderer(const PixelBox& area) : clip(area) {}

    /// Whether anything within `margin` units of the rectangle could show.
    bool CanShow(const Placement& placement, float margin = 0) const;

    /// Fills the rectangle as if it were not rotated.
    void Fill(const Placement& placement, Color color);
    /// Draws a raster that was made for the placement's rectangle, or for one that is `stretch` times smaller.
    /// Of a `fillAmount` below 1, only that share of the rectangle's width shows.
    void Draw(RasterPtr raster, const Placement& placement, Color tint, Vec2 stretch = {1, 1}, float fillAmount = 1);

    /// All that was drawn, from the back to the front.
    std::vector<Quad> TakeQuads() { return std::exchange(quads_, {}); }

private:
    std::vector<Quad> quads_;
};

/// The size in whole pixels, never less than one, at which a rectangle is rasterised wherever it lies.
PixelBox PixelExtent(Vec2 size, Vec2 scale);

}  // namespace engine
