/*
 * Asks in two steps within one popup: a yes to the first swaps in the second, and a yes to that
 * opens the store's page.
 */
#include "lobby/options/RateUsPopup.h"

#include "engine/core/Application.h"
#include "services/ORV.h"
#include "toolkit/ColorTool.h"
#include "toolkit/ZDTween.h"

void RateUsPopup::Show() {
    ShowStep1();
    Object().SetActive(true);
}

void RateUsPopup::ShowStep1() {
    step1->SetActive(true);
    step2->SetActive(false);
}

void RateUsPopup::ShowStep2() {
    constexpr float kPause = 0.25f;
    step1->SetActive(false);
    step2->SetActive(true);
    ColorTool::SetAlpha(*step2, 0);
    // With a time of 0 there is no gradual fade, only the pause before full alpha.
    ZDTween::FadeIn(*step2, /*time=*/0, kPause, ZDTween::EaseType_linear, /*alpha=*/1);
}

void RateUsPopup::Yes1ButtonPressed() {
    PlayClick();
    ShowStep2();
}

void RateUsPopup::Yes2ButtonPressed() {
    CloseButtonPressed();
    engine::Application::OpenURL(ORV::platformString().GetString("storeURL"));
}
