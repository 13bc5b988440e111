/*
 * Sets the button's state at once, then blends the text from its present colour, so a reversal
 * midway does not jump. The target stays in fadingTo_ until FinishFade applies it, also when
 * disabling cuts the fade short.
 */
#include "toolkit/ButtonTextFader.h"

#include "toolkit/LerpHelper.h"

void ButtonTextFader::SetInteractible(bool isInteractible) {
    button_->SetInteractable(isInteractible);
    fade_.Stop();
    fadingTo_ = isInteractible ? activeColor : inactiveColor;
    if (!IsEnabled()) return FinishFade();

    const auto blend = [this, from = buttonText->color, to = *fadingTo_](float t) {
        buttonText->color = Mix(from, to, t);
    };
    fade_ = StartRoutine(LerpHelper::Interpolate(fadeDuration, {this, blend}, {this, &ButtonTextFader::FinishFade}));
}

void ButtonTextFader::OnCreate() {
    button_ = &Object().Require<engine::Button>();
}

void ButtonTextFader::FinishFade() {
    if (fadingTo_) buttonText->color = *fadingTo_;
    fadingTo_.reset();
}
