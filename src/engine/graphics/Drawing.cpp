#include "engine/graphics/Drawing.h"

#include "engine/core/Guard.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

class Recorder final : public Renderer {
public:
    using Renderer::Renderer;

    std::vector<Quad> quads;

    void Submit(const Quad& quad) override { quads.push_back(quad); }
};

PixelBox PixelsOf(const Placement& placement) {
    return PixelBox::Nearest(Rect::Around(placement.center, Abs(placement.size * placement.scale)));
}

}  // namespace

void DrawTree(Renderer& renderer, const SceneObject& object, const Placement& placement) {
    if (placement.opacity <= 0) return;
    const PixelBox outerClip = renderer.clip;
    const Clip* clip = object.Get<Clip>();
    if (clip && clip->IsEnabled()) renderer.clip = outerClip.Within(PixelsOf(placement));

    if (!renderer.clip.IsEmpty()) {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsEnabled()) Guarded([&] { graphic->Draw(renderer, placement); });
        }
        for (const auto& child : object.Children()) {
            if (!child->IsActive()) continue;
            Placement childPlacement = placement.OfChild(child->rect);
            childPlacement.opacity = placement.opacity * child->opacity;
            DrawTree(renderer, *child, childPlacement);
        }
    }
    renderer.clip = outerClip;
}

std::vector<Quad> RecordScreen() {
    const PixelBox screen{0, 0, Screen::Width(), Screen::Height()};
    Recorder recorder(screen);
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        const Placement placement = canvas->Object().OnScreen();
        recorder.clip = screen.Within(PixelsOf(placement));
        DrawTree(recorder, canvas->Object(), placement);
    }
    return std::move(recorder.quads);
}

void PaintQuads(const std::vector<Quad>& quads, Bitmap& picture) {
    SoftwareRenderer renderer(picture);
    renderer.Submit({.tint = kOpaqueBlack, .clip = picture.Box()});
    for (const Quad& quad : quads) renderer.Submit(quad);
}

Bitmap CaptureScreen() {
    Bitmap picture(Screen::Width(), Screen::Height());
    PaintQuads(RecordScreen(), picture);
    return picture;
}

}  // namespace engine
