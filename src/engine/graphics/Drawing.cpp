/*
 * Turns the canvas trees into one flat list of quads, from back to front, and paints that list
 * when a bitmap is wanted. Each canvas starts with the screen cut to its own rectangle. From there
 * placements and opacity go down the tree by value, while the clip travels in the renderer, which
 * every level shares.
 */
#include "engine/graphics/Drawing.h"

#include "engine/core/Guard.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

PixelBox PixelsOf(const Placement& placement) {
    return PixelBox::Nearest(Rect::Around(placement.center, Abs(placement.size * placement.scale)));
}

}  // namespace

void DrawTree(Renderer& renderer, const SceneObject& object, const Placement& placement) {
    // Opacity multiplies down the tree, so nothing below a fully faded object could show either.
    if (placement.opacity <= 0) return;
    const PixelBox outerClip = renderer.clip;
    const Clip* clip = object.Get<Clip>();
    // Clips only ever narrow: a nested one is cut by those around it.
    if (clip && clip->IsEnabled()) renderer.clip = outerClip.Within(PixelsOf(placement));

    if (!renderer.clip.IsEmpty()) {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsEnabled()) Guarded([&] { graphic->Draw(renderer, placement); });
        }
        for (const auto& child : object.Children()) {
            if (!child->IsActive()) continue;
            Placement childPlacement = placement.OfChild(child->rect);
            // A child at 0.5 in a parent at 0.5 is drawn at 0.25.
            childPlacement.opacity = placement.opacity * child->opacity;
            DrawTree(renderer, *child, childPlacement);
        }
    }
    // Without this, the siblings drawn next would be cut by this object's clip.
    renderer.clip = outerClip;
}

std::vector<Quad> RecordScreen() {
    const PixelBox screen{0, 0, Screen::Width(), Screen::Height()};
    Renderer renderer(screen);
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        const Placement placement = canvas->Object().OnScreen();
        renderer.clip = screen.Within(PixelsOf(placement));
        DrawTree(renderer, canvas->Object(), placement);
    }
    return renderer.TakeQuads();
}

Bitmap CaptureScreen() {
    return PaintQuads(RecordScreen(), {0, 0, Screen::Width(), Screen::Height()});
}

}  // namespace engine
