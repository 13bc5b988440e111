/*
 * Keeps a shared, sorted list of canvases for drawing, and refits each enabled canvas when the
 * screen size changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Screen.h"

namespace engine {
namespace {

/// Sorted from the back to the front.
Static<std::vector<Ref<Canvas>>> canvases;

}  // namespace

SceneObject& Canvas::AddTo(SceneObject& parent, std::string name, int sortOrder) {
    SceneObject& object = parent.AddChild(std::move(name), Centered({}));
    object.Add<Canvas>(sortOrder).Fit();
    return object;
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> enabled;
    for (const Ref<Canvas>& canvas : *canvases) {
        if (canvas && canvas->IsEnabled()) enabled.push_back(canvas.Get());
    }
    return enabled;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = match;
    Fit();
}

void Canvas::OnEnable() {
    // Dead references must go first, because `orderOf` dereferences each one. Removing this canvas
    // too keeps it from being listed twice when it is enabled again.
    std::erase_if(*canvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
    const auto orderOf = [](const Ref<Canvas>& canvas) { return canvas->sortOrder_; };
    // The upper bound puts it after those of equal order, so the one enabled last is drawn in
    // front.
    canvases->emplace(std::ranges::upper_bound(*canvases, sortOrder_, {}, orderOf), this);
    Update();
}

void Canvas::Update() {
    if (*Screen::size != fittedScreen_) Fit();
}

void Canvas::Fit() {
    fittedScreen_ = *Screen::size;
    // At least one pixel each way, so that the scale is not zero when the size is divided by it.
    const Vec2 screen{std::max(fittedScreen_.x, 1.0f), std::max(fittedScreen_.y, 1.0f)};
    const float byWidth = screen.x / kReferenceSize.x;
    const float byHeight = screen.y / kReferenceSize.y;

    float scale = std::pow(byWidth, 1 - match_) * std::pow(byHeight, match_);
    Vec2 size = screen / scale;
    // With a match of 1, a screen of 2400 x 1200 gives scale 0.78125 and size 3072 x 1536. One of
    // 1024 x 1024 comes here: scale 0.5 at the reference size, which covers only 768 pixels of the
    // height.
    if (byWidth < byHeight) {
        scale = byWidth;
        size = kReferenceSize;
    }
    Object().rect.sizeDelta = size;
    Object().rect.scale = {scale, scale};
    onResized.Raise();
}

}  // namespace engine
