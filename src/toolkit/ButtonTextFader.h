#pragma once

#include <optional>

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

/// Switches the button on its object on or off, and fades the button's text to the colour for that state.
class ButtonTextFader : public engine::Component {
public:
    engine::Text* buttonText = nullptr;
    engine::Color activeColor;
    engine::Color inactiveColor;
    float fadeDuration = 0.1f;

    void SetInteractible(bool isInteractible);

private:
    void OnCreate() override;
    void OnDisable() override { FinishFade(); }
    void FinishFade();

    engine::Button* button_ = nullptr;
    engine::RoutineHandle fade_;
    std::optional<engine::Color> fadingTo_;
};
