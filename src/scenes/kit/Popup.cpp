#include "scenes/kit/Popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "scenes/art/Palette.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"

using namespace engine;

namespace kit {
namespace {

constexpr float kVeilOpacity = 0.78f;

/// Puts its object in front of all else on its canvas each time it is shown.
class ComesToFront : public Component {
    void OnEnable() override { pending_ = true; }

    // Not at once: the tree must keep its order while it is being activated.
    void LateUpdate() override {
        if (!std::exchange(pending_, false)) return;
        for (SceneObject* object = &Object(); object->Parent() && !object->Get<Canvas>(); object = object->Parent()) {
            object->SetParent(*object->Parent());
        }
    }

    bool pending_ = false;
};

/// Fades its object in and lifts it into place. It moves by less than any button's height, so that a press that comes
/// early still lands, and it is not scaled, which would rasterise all its art anew in every frame.
class PopsIn : public Component {
    static constexpr float kSeconds = 0.16f;
    static constexpr float kRise = 28;

    void OnEnable() override { Pose(0); }
    void Update() override {
        if (progress_ < 1) Pose(std::min(1.0f, progress_ + Time::UnscaledDeltaTime() / kSeconds));
    }

    void Pose(float progress) {
        progress_ = progress;
        const float left = (1 - progress) * (1 - progress);
        Object().opacity = 1 - 0.6f * left;
        Object().rect.anchoredPosition.y -= kRise * left - std::exchange(drop_, kRise * left);
    }

    float progress_ = 1;
    float drop_ = 0;
};

}  // namespace

SceneObject& Veil(SceneObject& parent, std::string name) {
    SceneObject& root = parent.AddChild(std::move(name));
    root.SetActive(false);
    root.Add<Image>(Sprite(), palette::kNight.WithAlpha(kVeilOpacity));
    root.Add<PointerBlocker>();
    root.Add<ComesToFront>();
    return root;
}

PopupFrame Popup(SceneObject& parent, std::string name, std::string title, Vec2 size) {
    SceneObject& root = Veil(parent, std::move(name));
    SceneObject& panel = Panel(root, "Panel", Centered(size));
    panel.Add<PopsIn>();
    Fill(panel, Sprite::Load("panel-light"), Between({0.06f, 1}, {0.94f, 1}, {0, 12, 0, -172}));
    Divider(panel, Between({0.1f, 1}, {0.9f, 1}, {0, 154, 0, -178}));
    Text& heading = Label(panel, std::move(title), Title(100), Between({0, 1}, {1, 1}, {170, 14, 170, -148}));
    return {root, panel, panel.AddChild("Content", Stretched(kPopupMargins)), heading};
}

PushButton& PopupFrame::AddCloseButton(Callback<> onClick, std::string name) const {
    return Button(panel, std::move(name), Pinned(anchor::kTopRight, {116, 122}, {-36, -34}),
                  {.tone = Red, .icon = art::Icon::Close}, std::move(onClick));
}

}  // namespace kit
