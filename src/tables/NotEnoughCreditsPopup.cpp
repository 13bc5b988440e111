/*
 * Shows and hides the popup with its sounds, and passes a wish for more coins on to the table's
 * UI.
 */
#include "tables/NotEnoughCreditsPopup.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "tables/TableUIHandler.h"
#include "toolkit/AudioNames.h"

void NotEnoughCreditsPopup::Show() {
    engine::Audio::Play(AudioNames::SND_NO_COINS);
    Object().SetActive(true);
}

void NotEnoughCreditsPopup::CloseButtonPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    Hide();
}

// Closes first, so this popup is hidden before the shop opens.
void NotEnoughCreditsPopup::GetMoreCoinsButtonPressed() {
    CloseButtonPressed();
    gameUIHandler->ShowShop();
}

void NotEnoughCreditsPopup::LateUpdate() {
    if (engine::Input::IsBackKeyDown()) CloseButtonPressed();
}
