/*
 * Turns a drawing, a stack of layers or a bordered sprite into a closure that paints it at a given
 * pixel extent. The constructors digest the inputs that shape the picture into the base's key.
 * Plan runs first and orders the rasters of any pieces. The closure it returns may run later on
 * another thread, so it owns copies or shared pointers of what it reads.
 */
#include "engine/graphics/SpriteSource.h"

#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/raster/Resample.h"
#include "engine/graphics/text/TextPainter.h"

namespace engine {
namespace {

// Folds the swaps in one by one, so their order counts; an empty list leaves the drawing's own
// key.
ContentKey KeyOfSwaps(ContentKey key, const std::vector<ColorSwap>& swaps) {
    for (const ColorSwap& swap : swaps) key = KeyOf(key, swap.from, swap.to);
    return key;
}

ContentKey KeyOfLayers(Vec2 size, const std::vector<SpriteLayer>& layers) {
    ContentKey key = KeyOf(size);
    for (const SpriteLayer& layer : layers) {
        // A sprite wins over a text, the same choice that Plan makes.
        const ContentKey content = layer.sprite ? layer.sprite.Key() : KeyOfText(layer.text, layer.style);
        key = KeyOf(key, content, layer.position, layer.size, layer.color, layer.rotation);
    }
    return key;
}

Vec2 PixelsToUnit(const PixelBox& extent, Vec2 size) {
    return {static_cast<float>(extent.Width()) / size.x, static_cast<float>(extent.Height()) / size.y};
}

}  // namespace

SvgSource::SvgSource(std::shared_ptr<const Svg> svg, std::vector<ColorSwap> swaps)
    : SpriteSource(svg->Size(), KeyOfSwaps(svg->Key(), swaps)), svg_(std::move(svg)), swaps_(std::move(swaps)) {}

Raster::Paint SvgSource::Plan(const PixelBox& extent, Vec2) const {
    return [extent, svg = svg_, swaps = swaps_] { return svg->Rasterize(extent.Width(), extent.Height(), swaps); };
}

ComposedSource::ComposedSource(Vec2 sheetSize, std::vector<SpriteLayer> layers)
    : SpriteSource(sheetSize, KeyOfLayers(sheetSize, layers)) {
    // A sheet without area keeps no layers, so the division by its size in Plan reaches no piece.
    if (size.x > 0 && size.y > 0) layers_ = std::move(layers);
}

Raster::Paint ComposedSource::Plan(const PixelBox& extent, Vec2) const {
    Renderer renderer(extent);
    const Vec2 scale = PixelsToUnit(extent, size);
    for (const SpriteLayer& layer : layers_) {
        const Vec2 box = layer.sprite && layer.size == Vec2{} ? layer.sprite.Size() : layer.size;
        // Adding half the size moves the origin from the sheet's centre to its corner: on a sheet
        // 100 wide at scale 2, x = -20 lands at (50 - 20) * 2 = 60.
        const Placement placement{(size / 2 + layer.position) * scale, box, scale, layer.rotation};
        // A slanted piece is made twice as fine, so that the filter that turns it leaves it sharp.
        const float fineness = std::fmod(layer.rotation, 90.0f) == 0 ? 1 : 2;
        // Undoes the fineness: a piece rasterized at double scale is drawn at half size.
        const Vec2 stretch = Vec2{1, 1} / fineness;
        if (layer.sprite) {
            renderer.Draw(layer.sprite.Rasterize(box, scale * fineness), placement, layer.color, stretch);
        } else {
            renderer.Draw(RasterizeText(layer.text, layer.style, layer.color, box, scale * fineness), placement,
                          kWhite.WithAlpha(layer.color.a), stretch);
        }
    }
    return [extent, quads = renderer.TakeQuads()] { return PaintQuads(quads, extent, 0); };
}

SlicedSource::SlicedSource(Sprite whole, const Insets& border)
    : SpriteSource(whole.Size(), KeyOf(whole.Key(), border.left, border.top, border.right, border.bottom)),
      whole_(std::move(whole)),
      border_(border) {}

Raster::Paint SlicedSource::Plan(const PixelBox& extent, Vec2 shownSize) const {
    // In a box too small for it the border shrinks on all sides alike, which keeps round corners round.
    const Vec2 borders{border_.left + border_.right, border_.bottom + border_.top};
    // Borders of 30 and 30 in a box 40 wide give 1 / 1.5, so each comes out 20 wide.
    const float shrink = 1 / std::max({1.0f, borders.x / shownSize.x, borders.y / shownSize.y});
    const Vec2 scale = PixelsToUnit(extent, shownSize) * shrink;

    // An axis without a border is stretched as a drawing, and so stays sharp.
    const Vec2 wholeSize{borders.x > 0 ? size.x : shownSize.x / shrink, borders.y > 0 ? size.y : shownSize.y / shrink};
    // Rounded up, so that a border's last partial pixel still counts as border.
    const Insets border{std::ceil(border_.left * scale.x), std::ceil(border_.top * scale.y),
                        std::ceil(border_.right * scale.x), std::ceil(border_.bottom * scale.y)};
    return [extent, border, whole = whole_.Rasterize(wholeSize, scale)] {
        return ResizedInsideBorder(whole->Pixels(), extent.Width(), extent.Height(), border);
    };
}

}  // namespace engine
