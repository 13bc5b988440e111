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
    machine.fadeObjects = {&button.caption->Object()};
    return machine;
}

}  // namespace kit
