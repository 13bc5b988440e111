#pragma once

#include "engine/input/PointerTarget.h"

namespace engine {

/// Raises `onClick` when it is tapped. It has no look of its own: whoever draws it follows `onStateChanged`.
class Button : public PointerTarget {
public:
    enum class State { Normal, Pressed, Disabled };

    Event<> onClick;
    Event<State> onStateChanged;

    bool IsInteractable() const override { return interactable_; }
    void SetInteractable(bool interactable);
    State GetState() const;

protected:
    void OnPointerClick() override;
    void OnDisable() override;

private:
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void Change(bool& flag, bool value);

    bool interactable_ = true;
    bool held_ = false;
    bool underFinger_ = false;
};

}  // namespace engine
