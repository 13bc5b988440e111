/*
 * Draws a plain fill straight into the renderer when there is no sprite and no rotation, and
 * otherwise a raster that the slot picks or has made for the shown size.
 */
#include "engine/graphics/Image.h"

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// What a plain fill is drawn from when it needs smooth edges.
const Sprite& WhiteSquare() {
    // The path runs from -1 to 2, past the sheet on all sides, so the sheet itself is covered up
    // to its edge.
    static const Sprite square =
        Sprite::FromSvg(R"(<svg width="1" height="1"><path d="M-1-1H2V2H-1z" fill="#fff"/></svg>)");
    return square;
}

Vec2 FittedInto(Vec2 box, Vec2 shape) {
    // The smaller ratio wins: a 50 by 50 shape in a 200 by 100 box grows by 2, to 100 by 100.
    return shape * std::min(box.x / shape.x, box.y / shape.y);
}

}  // namespace

void Image::Draw(Renderer& renderer, const Placement& placement) {
    if (color.a <= 0 || fillAmount <= 0 || placement.size.x <= 0 || placement.size.y <= 0) return;
    Placement shown = placement;
    if (sprite && preserveAspect) shown.size = FittedInto(placement.size, sprite.Size());
    if (!renderer.CanShow(shown)) return;

    if (!sprite && shown.rotation == 0) {
        shown.size.x *= std::min(fillAmount, 1.0f);
        // Keeps the left edge in place: at scale 1, cutting a width of 100 to 40 moves the centre
        // 30 to the left.
        shown.center.x -= (placement.size.x - shown.size.x) * shown.scale.x / 2;
        renderer.Fill(shown, color);
        return;
    }

    const Sprite& picture = sprite ? sprite : WhiteSquare();
    const ContentKey content = KeyOf(picture.Key(), picture.StretchesEvenly() ? Vec2{} : shown.size);
    auto [raster, stretch] =
        slot_.Choose(Object(), content, shown, [&](Vec2 scale) { return picture.Rasterize(shown.size, scale); });
    renderer.Draw(std::move(raster), shown, color, stretch, fillAmount);
}

}  // namespace engine
