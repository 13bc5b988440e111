/*
 * Switches a toggle and, when it goes on in a group, switches off those that were on.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    // Collected before `on_` is set, or this toggle would be among its own rivals.
    const std::vector<Toggle*> rivals = on && group_ ? group_->ActiveToggles() : std::vector<Toggle*>{};

    // The whole group has its new state before any listener looks at it.
    on_ = on;
    for (Toggle* rival : rivals) rival->on_ = false;
    for (Toggle* rival : rivals) rival->onValueChanged.Raise(false);
    onValueChanged.Raise(on_);
}

void Toggle::OnPointerClick() {
    if (!IsInteractable()) return;
    // Holds back taps only: `SetOn(false)` can still leave the group with none on.
    if (on_ && group_) {
        onValueChanged.Raise(true);
    } else {
        SetOn(!on_);
    }
    // Comes last, so click listeners see the new value.
    Button::OnPointerClick();
}

void ToggleGroup::Add(Toggle& toggle) {
    toggle.group_ = this;
    toggles_.emplace_back(&toggle);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) active.push_back(toggle.Get());
    }
    return active;
}

}  // namespace engine
