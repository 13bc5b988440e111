/*
 * Runs the full-screen paytable and its bet buttons. `Init` only stores the rows, and `Show` hands
 * them to the grid each time the overlay opens. The bet itself lives in `gameCore`: a button
 * changes it there, and `UpdateButtons` then reads it back for the buttons, the marked column and
 * the text.
 */
#include "tables/paytable/PaytableOverlay.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "tables/TableCore.h"
#include "tables/paytable/UIPaytable.h"
#include "tables/widgets/UIMachineButton.h"
#include "toolkit/AudioNames.h"
#include "toolkit/StringExtension.h"

void PaytableOverlay::Init(const PaytableRows& paytableList, const std::string& gameModeName) {
    paytableList_ = paytableList;
    textGameMode->text = StringExtension::ToUpper(gameModeName);
}

void PaytableOverlay::Show(int bet) {
    Object().SetActive(true);
    paytable->Setup(paytableList_);
    paytable->SetBet(bet);
    buttonReturnToGame->Activate();
    // Ends in `UpdateBet`, so the column finally marked is that of the core's current bet,
    // whatever `bet` was passed.
    UpdateButtons();
}

void PaytableOverlay::UpdateButtons() {
    buttonBetUp->SetUsable(gameCore->CurrentBet() < TableCore::maxBet);
    buttonBetDown->SetUsable(gameCore->CurrentBet() > 1);
    UpdateBet();
}

void PaytableOverlay::UpdateBet() {
    paytable->SetBet(gameCore->CurrentBet());
    textBet->text = "BET " + std::to_string(gameCore->CurrentBet());
}

void PaytableOverlay::BetUpButtonPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    gameCore->BetIncreased();
    UpdateButtons();
}

void PaytableOverlay::BetDownButtonPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    gameCore->BetDecreased();
    UpdateButtons();
}

void PaytableOverlay::RetunToGameButtonPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    Hide();
}

void PaytableOverlay::LateUpdate() {
    // Takes the button's own path, so the back key makes the same sound.
    if (engine::Input::IsBackKeyDown()) RetunToGameButtonPressed();
}
