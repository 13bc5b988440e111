#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class ToggleGroup;

/// A button that a tap switches on or off.
class Toggle : public Button {
public:
    /// Raised at every change, whether by a tap or by `SetOn`.
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on);

private:
    friend class ToggleGroup;
    void OnPointerClick() override;

    Ref<ToggleGroup> group_;
    bool on_ = false;
};

/// Keeps at most one of its toggles on. A tap on that one leaves it on, and raises its event again.
class ToggleGroup : public Component {
public:
    void Add(Toggle& toggle);
    /// The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
