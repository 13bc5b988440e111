/*
 * Opens the picker on the current option, stores the one that is pressed and closes again. `Show`
 * redraws the icons each time, so a press need not do so before the picker goes away. Every way of
 * closing runs through `Hide`, which tells the listeners while the object is still active.
 */
#include "tables/credit/SetBetOverlay.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/TableSettings.h"
#include "tables/credit/CreditButtonNew.h"
#include "tables/widgets/Counters.h"
#include "toolkit/AudioNames.h"

void SetBetOverlay::Show() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    if (!GlobalsAccessor::PlayerHasPressedOnMore()) {
        GlobalsAccessor::SetPlayerHasPressedOnMore(true);
        if (highrollerTooltip) highrollerTooltip->SetActive(false);
    }
    Object().SetActive(true);

    if (bubblePopup) {
        engine::Settings::SetInt(SavedPrefKeys::HAS_SEEN_BUBBLEPOPUP, 1);
        bubblePopup->SetActive(false);
    }
    // Taken from `Chosen` and not from the stored id, so that the marked option is the one whose
    // amount is in force.
    const int chosenId = betObjectsContainer->Chosen().id;
    if (gameType == GameType::VideoPokerMultihand) {
        buttonsHolder->SetActive(chosenId < TableSettings::kFirstHighRollerId);
        buttonsHolderHighroller->SetActive(chosenId >= TableSettings::kFirstHighRollerId);
    }
    UpdateCreditButtons(chosenId);
}

void SetBetOverlay::Hide() {
    OnSelectionClose->Raise();
    Object().SetActive(false);
}

void SetBetOverlay::UpdateCreditButtons(int chosenId) {
    for (int id = 0; id < std::ssize(betButtons); ++id) {
        // A button's position is its option's id, so there may not be more buttons than options:
        // `at` throws past the end.
        const Bet& bet = betObjectsContainer->Bets.at(id);
        betButtons[id]->sprite = id == chosenId ? bet.activeIcon : bet.passiveIcon;
    }
}

void SetBetOverlay::OnBetButtonPressed(int id) {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    StoreCreditChoice(betObjectsContainer->Bets.at(id));
    engine::Settings::SetInt(SavedPrefKeys::BET_INDEX, id);
    // The choice and its index are stored before the counter and the strip are told to refresh.
    if (creditCoinCounter) creditCoinCounter->UpdateDisplay();
    if (creditButtonNew) creditButtonNew->RefreshButtons();
    Hide();
}

void SetBetOverlay::OnFaderPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    Hide();
}

void SetBetOverlay::LateUpdate() {
    if (engine::Input::IsBackKeyDown()) OnFaderPressed();
}
