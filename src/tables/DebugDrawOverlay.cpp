/*
 * Keeps a hand of five card codes and one selected slot, and redraws the slots and the card
 * buttons from them after each change. A finished pick goes to the table through `DebugDeal`, a
 * closed one through `CancelDebugDeal`.
 */
#include "tables/DebugDrawOverlay.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "tables/TableCore.h"
#include "tables/cards/CardFaces.h"
#include "tables/widgets/UIMachineButton.h"
#include "toolkit/AudioNames.h"

namespace {

bool Contains(const auto& codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

void DebugDrawOverlay::Show(const Deck& deck) {
    Object().SetActive(true);
    hand_ = TableSettings::DebugCards();
    // A card's code is its index in `cards`, so buttons of cards that the deck lacks are hidden.
    for (int code = 0; code < std::ssize(cards); ++code) cards[code]->Object().SetActive(Contains(deck, code));
    CardSlotSelected(0);
    buttonDeal->Activate();
}

void DebugDrawOverlay::UpdateCardSlot() {
    const bool isSpinTable = *TableChoice::gameMode == GameMode::SpinPoker;
    const CardSprites& faces = isSpinTable ? *CardFaces::sprites : *CardFacesMulti::sprites;
    for (int slot = 0; slot < std::ssize(hand_); ++slot) {
        slotImages[slot]->sprite = faces.at(hand_[slot]);
        slotCards[slot]->SetInteractable(slot != slotSelected_);
    }
    TableSettings::SetDebugCards(hand_);
    // Cards already in the hand cannot be picked again, so picking adds no duplicate. Replacing 7
    // with 20 disables button 20 and frees button 7.
    for (int code = 0; code < std::ssize(cards); ++code) cards[code]->SetInteractable(!Contains(hand_, code));
}

void DebugDrawOverlay::CardSlotSelected(int id) {
    slotSelected_ = id;
    UpdateCardSlot();
}

void DebugDrawOverlay::CardSelected(int id) {
    hand_.at(slotSelected_) = id;
    UpdateCardSlot();
}

void DebugDrawOverlay::Deal() {
    Hide();
    gameCore->DebugDeal(hand_);
}

void DebugDrawOverlay::CloseButtonPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    Hide();
    gameCore->CancelDebugDeal();
}

void DebugDrawOverlay::LateUpdate() {
    if (engine::Input::IsBackKeyDown()) CloseButtonPressed();
}
