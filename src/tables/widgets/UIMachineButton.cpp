/*
 * Switches a button and its look together. SetUsable sets both, and IsActive asks the engine
 * button itself, so there is no second flag to keep in step.
 */
#include "tables/widgets/UIMachineButton.h"

#include "engine/ui/Button.h"
#include "toolkit/ColorTool.h"

namespace {

constexpr float kDisabledAlpha = 0.5f;

}  // namespace

void UIMachineButton::SetUsable(bool usable) {
    Object().Require<engine::Button>().SetInteractable(usable);
    if (text) text->style.shadow.color = usable ? textShadowEffectColorEnabled : textShadowEffectColorDisabled;
    backgroundInactive->SetActive(!usable);
    for (engine::SceneObject* object : fadeObjects) ColorTool::SetAlpha(*object, usable ? 1 : kDisabledAlpha);
}

bool UIMachineButton::IsActive() const {
    return Object().Require<engine::Button>().IsInteractable();
}
