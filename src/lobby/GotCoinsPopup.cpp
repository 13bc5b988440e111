/*
 * Coins are announced here in two ways: `Grant` books them and then calls `Show`, while a caller
 * that has booked them already calls `Show` directly. `Show` ends by refreshing the screen behind,
 * so the booking must come first.
 */
#include "lobby/GotCoinsPopup.h"

#include "lobby/PopupScreen.h"
#include "services/HapticFeedbackController.h"
#include "state/GlobalsAccessor.h"
#include "toolkit/Format.h"

void GotCoinsPopup::Grant(double coins, ChipsEarnedType source) {
    engine::Audio::Play(AudioNames::SND_ADD_COINS);
    GlobalsAccessor::AddCoinsWithEvent(coins, source);
    Show(coins);
}

void GotCoinsPopup::Show(double coins) {
    // Opening anew brings it in front of whatever has been opened since the last coins.
    Object().SetActive(false);
    // Activating again reruns `Popup::OnEnable`, which captures the back key anew.
    Object().SetActive(true);
    HapticFeedbackController::Trigger(Haptic::SelectionChange);
    coinText->text = "You just received\n<color=yellow>" + Format::N0(coins) + " Coins.</color>";
    updateCash();
    PopupScreen::OfActiveScene().RefreshBalance();
}

void GotCoinsPopup::Hide() {
    OnClosed->Raise();
    Popup::Hide();
}
