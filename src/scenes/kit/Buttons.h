#pragma once

#include <string>

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "scenes/art/Icons.h"
#include "scenes/kit/Tone.h"

namespace kit {

/// What a button shows: `{"DEAL", kit::Green}`, `{"WATCH\nVIDEO", kit::Blue, art::Icon::Video}`,
/// `{.icon = art::Icon::Gear}`.
struct Face {
    std::string caption;
    Tone tone = Blue;
    /// Left of the caption, or alone in the middle.
    art::Icon icon = art::Icon::None;
    /// In place of an icon, in its own colours.
    engine::Sprite picture;
    /// 0 suits the caption to the button's height.
    float textSize = 0;
};

/// A lacquered button that sinks under the finger, and turns grey while it is not interactable.
class PushButton : public engine::Button {
public:
    /// All that moves with a press. Whatever else the button shows belongs under it.
    engine::SceneObject* body = nullptr;
    engine::Image* face = nullptr;
    /// The grey face, active while the button is not interactable.
    engine::SceneObject* inactiveFace = nullptr;
    /// There even when it is empty.
    engine::Text* caption = nullptr;
    /// Null when there is none.
    engine::Image* icon = nullptr;
};

/// `kit::Button(bar, "DealButton", rect, {"DEAL", kit::Green}, {&screen, &GameUIHandler::DealButtonPressed})`.
/// It is at least 72 by 72.
PushButton& Button(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect, const Face& face,
                   engine::Callback<> onClick = {});
/// What only looks like a button: for a screen that swaps a button for a `Grey` stand-in.
PushButton& DeadButton(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect,
                       const Face& face);
/// Makes any object, such as a chip or a tile, a button that sinks under the finger with all that is on it.
engine::Button& Pressable(engine::SceneObject& object, engine::Callback<> onClick = {});

/// The button's lacquer alone. It stretches.
engine::Sprite ButtonSprite(Tone tone);

inline constexpr engine::Vec2 kSwitchSize{190, 96};
/// Makes all of `object` an on/off switch, whose slider lies at `position`. It starts off.
engine::Toggle& Switch(engine::SceneObject& object, engine::Vec2 position, engine::Callback<bool> onChanged);

/// A dropdown without options. Its list unfolds downwards, over whatever was added before it, with room for `rows`.
engine::Dropdown& Dropdown(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect, int rows,
                           engine::Callback<int> onChanged = {});

}  // namespace kit
