/*
 * Covers and uncovers the further hands and times the main hand's badge. The main hand's result
 * must be set before its cards are shown, since `hasCombination` is read as the turns are
 * scheduled.
 */
#include "tables/multi/MultiViews.h"

#include "engine/core/Log.h"
#include "tables/ShowOnly.h"
#include "tables/TableSettings.h"

void UIHandMulti::OnStart() {
    // The override replaces the base start, so it has to be called here for the badge to begin
    // hidden.
    HandView::OnStart();
    UpdateCardBacks();
}

void UIHandMulti::Activate() {
    engine::Log::Info("ACTIVATE: {}", Object().name);
    faderHolder->SetActive(false);
}

void UIHandMulti::Deactivate() {
    engine::Log::Info("DEACTIVATE: {}", Object().name);
    faderHolder->SetActive(true);
}

void UIHandMulti::UpdateCardBacks() {
    for (CardView* card : cards) card->UpdateCardBack();
    ShowOnly(faders, TableSettings::Theme());
}

void UIMainHandMulti::ShowDeal(const Hand& cardIds, float speed) {
    const float end = TurnDealtCards(cardIds, speed);
    SetHoldable(true);
    if (hasCombination) ShowPaytableModule(end);
}

void UIMainHandMulti::ShowDraw(const Hand& cardIds, float speed) {
    const float end = TurnDrawnCards(cardIds, speed);
    if (hasCombination) ShowPaytableModule(end);
}

void UIMainHandMulti::UpdateCardBacks() {
    for (CardView* card : cards) card->UpdateCardBack();
}
