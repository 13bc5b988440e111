/*
 * Builds an ordinary Button and adds a UIMachineButton to the same object, wired to the caption,
 * the inactive face and the content that the button already made.
 */
#include "scenes/kit/MachineButton.h"

namespace kit {

UIMachineButton& MachineButton(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect,
                               const Face& face, engine::Callback<> onClick) {
    PushButton& button = Button(parent, std::move(name), rect, face, std::move(onClick));
    auto& machine = button.Object().Add<UIMachineButton>();
    machine.text = button.caption;
    machine.textShadowEffectColorEnabled = button.caption->style.shadow.color;
    machine.textShadowEffectColorDisabled = engine::kClear;
    machine.backgroundInactive = button.inactiveFace;

    // The machine button does the dimming that a plain one does by itself.
    engine::SceneObject& content = *button.caption->Object().Parent();
    machine.fadeObjects = {&content};
    // Every state change of the plain button puts the content back to full opacity, so its own
    // dimming does not add to that of fadeObjects.
    button.onStateChanged.AddListener(content, [&content] { content.opacity = 1; });
    return machine;
}

}  // namespace kit
