/*
 * Builds the pressable controls: lacquered buttons, switches and dropdowns. `Button` nests its
 * parts as body, faces and content, and two listeners on its state then do the sinking, shading
 * and greying. `DeadButton` disables such a button once it is finished, and `Pressable` lends the
 * sinking alone to an object that has its own looks. The listeners hold references to scene
 * objects, so those have to live as long as the control.
 */
#include "scenes/kit/Buttons.h"

#include <algorithm>
#include <utility>

#include "scenes/art/Palette.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"

using namespace engine;

namespace kit {
namespace {

using State = engine::Button::State;

constexpr float kPressDepth = 8;
constexpr float kPressedShade = 0.7f;
constexpr float kDisabledOpacity = 0.45f;
/// A button's face less its rim and the shadow under it.
constexpr Insets kFaceMargins{8, 6, 8, 14};
constexpr float kSideShare = 0.05f;

void SinkWhilePressed(engine::Button& button, SceneObject& object) {
    button.onStateChanged.AddListener(button, [&object, depth = 0.0f](State state) mutable {
        const float wanted = state == State::Pressed ? kPressDepth : 0;
        // Moves by the difference from the last depth: a press takes 8 off y, a release gives it
        // back, and a repeated state changes nothing. An absolute position would undo moves made
        // elsewhere.
        object.rect.anchoredPosition.y -= wanted - std::exchange(depth, wanted);
    });
}

float CaptionSize(const Face& face, float height) {
    if (face.textSize > 0) return face.textSize;
    const bool twoLines = face.caption.find('\n') != std::string::npos;
    // A height of 100 gives 60 for one line and 37 for two; the caps take over from 110 and about
    // 141.
    return twoLines ? std::min(0.37f * height, 52.0f) : std::min(0.6f * height, 66.0f);
}

void AddCaptionAndIcon(PushButton& button, SceneObject& content, const Face& face) {
    const float height = content.Size().y;
    const Type type = Heading(CaptionSize(face, height)).On(face.tone);
    // The margins grow a little with the button's width.
    RectTransform text = Between({kSideShare, 0}, {1 - kSideShare, 1}, {4, 2, 4, 2});
    if (face.picture || face.icon != art::Icon::None) {
        // A picture wins over an icon and takes the most room. An icon shrinks from 0.68 to 0.56
        // of the height when it shares the button with a caption.
        const float side = face.picture ? 0.8f * height : face.caption.empty() ? 0.68f * height : 0.56f * height;
        RectTransform place = Centered({side, side});
        if (!face.caption.empty()) {
            place = {{kSideShare, 0.5f}, {kSideShare, 0.5f}, anchor::kLeft, {}, {side, side}};
            // The text starts 12 after the icon: at a height of 100 that is 56 + 12 = 68 from the
            // left anchor they share.
            text = Between(text.anchorMin, text.anchorMax, {side + 12, 2, 4, 2});
        }
        button.icon = face.picture ? &Picture(content, face.picture, place)
                                   : &Picture(content, art::Glyph(face.icon), place, type.color);
    }
    button.caption = &Label(content, face.caption, type, text);
}

SceneObject& SwitchPicture(SceneObject& parent, const RectTransform& rect, bool on) {
    SceneObject& picture = parent.AddChild(on ? "On" : "Off", rect);
    const Vec2 side = on ? anchor::kRight : anchor::kLeft;
    const float height = kSwitchSize.y;
    Fill(picture, InTone("switch", on ? Green : Grey));
    Picture(picture, Sprite::Load("switch-knob"), Pinned(side, {height, height}));
    // The wide margin, 96 - 6 = 90, is on the side of the knob.
    Label(picture, on ? "ON" : "OFF", Heading(0.34f * height).In(on ? palette::kIvory : palette::kMist),
          Stretched(on ? Insets{14, 0, height - 6, 0} : Insets{height - 6, 0, 14, 0}));
    return picture;
}

}  // namespace

Sprite ButtonSprite(Tone tone) {
    return InTone("button", tone).Sliced({34, 32, 34, 40});
}

PushButton& Button(SceneObject& parent, std::string name, const RectTransform& rect, const Face& face,
                   Callback<> onClick) {
    SceneObject& object = parent.AddChild(std::move(name), rect);
    auto& button = object.Add<PushButton>();
    button.body = &object.AddChild("Body");
    button.face = &Fill(*button.body, ButtonSprite(face.tone));
    button.inactiveFace = &Fill(*button.body, ButtonSprite(Grey)).Object();
    button.inactiveFace->SetActive(false);
    // Added after both faces, so that it is drawn over whichever is active.
    SceneObject& content = button.body->AddChild("Content", Stretched(kFaceMargins));
    AddCaptionAndIcon(button, content, face);

    button.onClick.AddListener(std::move(onClick));
    SinkWhilePressed(button, *button.body);
    button.onStateChanged.AddListener(button, [&button, &content](State state) {
        const bool disabled = state == State::Disabled;
        const float shade = state == State::Pressed ? kPressedShade : 1;
        // Keeps the alpha but overwrites the rest, so a tint set on the face from outside lasts
        // only until the next change of state.
        button.face->color = {shade, shade, shade, button.face->color.a};
        button.face->Object().SetActive(!disabled);
        button.inactiveFace->SetActive(disabled);
        content.opacity = disabled ? kDisabledOpacity : 1;
    });
    return button;
}

PushButton& DeadButton(SceneObject& parent, std::string name, const RectTransform& rect, const Face& face) {
    Face grey = face;
    grey.tone = Grey;
    PushButton& button = Button(parent, std::move(name), rect, grey);
    // Has to follow `Button`, whose listeners answer the change by showing the grey face and
    // fading the content.
    button.SetInteractable(false);
    return button;
}

engine::Button& Pressable(SceneObject& object, Callback<> onClick) {
    auto& button = object.Add<engine::Button>();
    button.onClick.AddListener(std::move(onClick));
    SinkWhilePressed(button, object);
    return button;
}

Toggle& Switch(SceneObject& object, Vec2 position, Callback<bool> onChanged) {
    auto& toggle = object.Add<Toggle>();
    SceneObject& off = SwitchPicture(object, Centered(kSwitchSize, position), false);
    SceneObject& on = SwitchPicture(object, Centered(kSwitchSize, position), true);
    on.SetActive(false);
    // Asks the toggle itself, so exactly one of the two pictures is active after a change.
    toggle.onValueChanged.AddListener(toggle, [&toggle, &on, &off] {
        on.SetActive(toggle.IsOn());
        off.SetActive(!toggle.IsOn());
    });
    toggle.onValueChanged.AddListener(std::move(onChanged));
    return toggle;
}

engine::Dropdown& Dropdown(SceneObject& parent, std::string name, const RectTransform& rect, int rows,
                           Callback<int> onChanged) {
    constexpr float kRowHeight = 84;
    const Type type = Caption(42).In(palette::kIvory).Left();

    SceneObject& box = Well(parent, std::move(name), rect);
    auto& dropdown = box.Add<engine::Dropdown>();
    // The 80 on the right clear the arrow, which is 44 wide and 22 from the edge.
    dropdown.caption = &Label(box, "", type, Stretched({26, 0, 80, 0}));
    Picture(box, art::Glyph(art::Icon::Down), Pinned(anchor::kRight, {44, 44}, {-22, 0}), palette::kGold);

    const float listHeight = kRowHeight * static_cast<float>(rows);
    // Shifted down by its own height from the box's lower edge: 5 rows make 420.
    dropdown.list = &Tile(box, "List", Across(anchor::kBottom, listHeight, -listHeight));
    dropdown.list->SetActive(false);
    // The dropdown keeps this function beyond the call, so `type` is captured by value.
    dropdown.itemTemplate = {"Item", [type](SceneObject& item) {
                                 item.rect = Across(anchor::kTop, kRowHeight);
                                 item.Add<engine::Button>();
                                 Label(item, "", type, Stretched({26, 0, 26, 0}));
                             }};
    dropdown.onValueChanged.AddListener(std::move(onChanged));
    return dropdown;
}

}  // namespace kit
