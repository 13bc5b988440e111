/*
 * Shows one of three banners for the rating and fills the cards of the recommended hold. Each
 * banner is shown through `ShowBanner`, which hides the others and the enlarged cards first, so
 * two never overlap.
 */
#include "tables/multi/TrainerUI.h"

#include "engine/storage/Settings.h"
#include "state/SavedPrefKeys.h"

void TrainerCard::Show(int cardId) {
    // Brings the back up to date before the flip, since a theme change skips cards that are not on
    // show.
    UpdateCardBack();
    FlipInstant(cardId);
}

void TrainerUI::ShowOptimal(int inARow, bool mainHandWon) {
    if (inARow == 1) return ShowBanner(*optimal1, mainHandWon ? optimal1RightPosX : 0);
    optimalInARowText->text = std::to_string(inARow) + " in a row";
    ShowBanner(*optimal2, mainHandWon ? optimal2RightPosX : 0);
}

void TrainerUI::ShowNotOptimal(const Hand& cardIds, bool mainHandWon) {
    // Kept for `ShowZoomCards`, which fills the enlarged cards only when the player presses.
    cardIds_ = cardIds;
    ShowBanner(*notOptimal, mainHandWon ? notOptimalRightPosX : 0);
    zoomIcon->SetActive(engine::Settings::GetInt(SavedPrefKeys::HIDE_TRAINER_UI_ZOOM) != 1);
    for (int i = 0; i < cards::kHandSize; ++i) smallCards[i]->Show(cardIds_[i]);
}

void TrainerUI::ShowBanner(engine::SceneObject& banner, float x) {
    Hide();
    banner.rect.anchoredPosition.x = x;
    banner.SetActive(true);
}

void TrainerUI::Hide() {
    for (engine::SceneObject* banner : {optimal1, optimal2, notOptimal}) banner->SetActive(false);
    HideZoomCards();
}

void TrainerUI::ShowZoomCards() {
    zoomHolder->SetActive(true);
    for (int i = 0; i < cards::kHandSize; ++i) zoomCards[i]->Show(cardIds_[i]);
}

void TrainerUI::UpdateCardBacks() {
    // The small cards need no update while hidden, as `Show` refreshes them.
    if (!notOptimal->IsActive()) return;
    for (TrainerCard* card : smallCards) card->UpdateCardBack();
}

void TrainerUI::PressDown() {
    engine::Settings::SetInt(SavedPrefKeys::HIDE_TRAINER_UI_ZOOM, 1);
    zoomIcon->SetActive(false);
    ShowZoomCards();
}
