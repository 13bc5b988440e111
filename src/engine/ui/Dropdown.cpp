/*
 * Builds the list from copies of `itemTemplate`, keeping `options_` and `items_` in step so that
 * an item's index is its value. A tap on the button folds or unfolds the list; a tap on an item
 * folds it and goes through `SetValue`.
 */
#include "engine/ui/Dropdown.h"

#include "engine/graphics/Text.h"

namespace engine {

void Dropdown::ClearOptions() {
    for (SceneObject* item : std::exchange(items_, {})) {
        item->SetActive(false);
        item->Destroy();
    }
    options_.clear();
    value_ = 0;
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& option : options) {
        const int index = static_cast<int>(options_.size());
        SceneObject& item = list->Instantiate(itemTemplate);
        const float height = item.rect.sizeDelta.y;
        item.name = option;
        // At a height of 40 the third item hangs at -80, and the list then measures 120.
        item.rect = Across(anchor::kTop, height, -height * static_cast<float>(index));
        item.GetAllInChildren<Text>().at(0)->text = option;
        item.Require<Button>().onClick.AddListener(this, [this, index] {
            list->SetActive(false);
            SetValue(index);
        });

        options_.push_back(option);
        items_.push_back(&item);
        list->rect.sizeDelta.y = height * static_cast<float>(items_.size());
    }
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    // The current value and any out of range are ignored without an event.
    if (value == value_ || value < 0 || value >= std::ssize(options_)) return;
    value_ = value;
    ShowCaption();
    onValueChanged.Raise(value);
}

void Dropdown::OnCreate() {
    list->SetActive(false);
}

void Dropdown::OnDisable() {
    // The base must still run, or the button would stay held after being disabled.
    Button::OnDisable();
    list->SetActive(false);
}

void Dropdown::OnPointerClick() {
    if (IsInteractable()) list->SetActive(!list->IsActive());
    Button::OnPointerClick();
}

void Dropdown::ShowCaption() {
    caption->text = options_.empty() ? "" : options_[value_];
}

}  // namespace engine
