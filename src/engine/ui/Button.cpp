/*
 * Derives one state from three flags, which are written through `Change`, so listeners hear only
 * of a different result.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    Change(interactable_, interactable);
}

Button::State Button::GetState() const {
    if (!interactable_) return State::Disabled;
    return held_ && underFinger_ ? State::Pressed : State::Normal;
}

void Button::OnPointerClick() {
    if (interactable_) onClick.Raise();
}

void Button::OnDisable() {
    Change(held_, false);
}

void Button::OnPointerEnter() {
    Change(underFinger_, true);
}

void Button::OnPointerExit() {
    Change(underFinger_, false);
}

void Button::OnPointerDown() {
    Change(held_, true);
}

void Button::OnPointerUp() {
    Change(held_, false);
}

// Takes the flag by reference to compare the state before and after the write. A held finger that
// slides off raises Normal; on a disabled button, pointer flags change silently.
void Button::Change(bool& flag, bool value) {
    const State before = GetState();
    flag = value;
    if (GetState() != before) onStateChanged.Raise(GetState());
}

}  // namespace engine
