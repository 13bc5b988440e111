/*
 * Shows one card by switching between a face object and an optional back, either at once or after
 * a delay. Cards of the main hand add a hold that touch toggles, and report it to the core, which
 * mirrors it into the other hands.
 */
#include "tables/cards/CardView.h"

#include "engine/audio/Audio.h"
#include "tables/ShowOnly.h"
#include "tables/TableCore.h"
#include "toolkit/AudioNames.h"

void CardView::OnCreate() {
    TurnDown();
    UpdateCardBack();
}

void CardView::UpdateCardBack() {
    ShowOnly(cardBacks, TableSettings::Theme());
}

void CardView::FlipInstant(int id) {
    // A delayed flip reads this flag only when it wakes, so an instant turn made in the meantime
    // silences it.
    noSound_ = true;
    if (id == kFaceDown) return TurnDown();
    SetFace(id);
    TurnUp();
}

void CardView::Flip(int id, float flipDelay) {
    noSound_ = false;
    TurnDown();
    if (id == kFaceDown) return;
    SetFace(id);
    StartRoutine(FlipCard(flipDelay));
}

engine::Routine CardView::FlipCard(float delay) {
    co_await engine::Seconds(delay);
    if (backImage && !noSound_) engine::Audio::Play(AudioNames::SND_HOLD_CARD_MULTI);
    TurnUp();
}

void CardView::Hold(int cardID) {
    isHolded = true;
    FlipInstant(cardID);
}

void CardView::Unhold() {
    isHolded = false;
    FlipInstant(kFaceDown);
}

void CardView::SetFace(int id) {
    faceImage->Require<engine::Image>().sprite = (ownFaces ? *ownFaces : *faces_).at(id);
}

void CardView::TurnUp() {
    if (backImage) backImage->SetActive(false);
    faceImage->SetActive(true);
}

void CardView::TurnDown() {
    // Without a back there is nothing to cover the face with, so the last face stays visible.
    if (!backImage) return;
    faceImage->SetActive(false);
    backImage->SetActive(true);
}

void MainCardView::OnCreate() {
    CardView::OnCreate();
    holdLabel->SetActive(false);
}

void MainCardView::Reset() {
    CardView::Reset();
    holdLabel->SetActive(false);
    TogglePlate(false);
}

void MainCardView::SelectCard() {
    if (isHoldable) Hold();
}

void MainCardView::Hold() {
    // Unlike the base class's Hold, this one toggles, so a second call releases the card.
    isHolded = !isHolded;
    holdLabel->SetActive(isHolded);
    if (isHolded) {
        gameCore->SelectCardToHold(index);
    } else {
        gameCore->DeselectCardToHold(index);
    }
    TogglePlate(isHolded);
}
