#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class Text;

/// A button that shows one of several options, and at a tap unfolds the list of them all.
class Dropdown : public Button {
public:
    /// Shows the chosen option.
    Text* caption = nullptr;
    /// Shown while unfolded. The items hang from its top, one under the other.
    SceneObject* list = nullptr;
    /// One line of the list: an object with a height and a `Button`, and a `Text` on or under it.
    Prefab itemTemplate;
    /// Raised at every change, whether by a tap or by `SetValue`.
    Event<int> onValueChanged;

    /// Removes the options, and returns the value to 0 without raising the event.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);

    int Value() const { return value_; }
    void SetValue(int value);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick() override;
    void ShowCaption();

    std::vector<std::string> options_;
    std::vector<SceneObject*> items_;
    int value_ = 0;
};

}  // namespace engine
