/*
 * Keeps the result of a hand and shows it once its cards have turned. SetHandResult has to come
 * before ShowDraw, which reads the stored result to decide whether a paytable module follows the
 * last flip.
 */
#include "tables/cards/HandView.h"

#include "engine/audio/Audio.h"
#include "services/HapticFeedbackController.h"
#include "tables/paytable/UIPaytableModule.h"
#include "toolkit/AudioNames.h"

void HandViewBase::SetHandResult(std::string handName, double coins, int paytableColorID) {
    // Tested before the move below empties the name; an empty name means no win.
    hasCombination = !handName.empty();
    currentHandName_ = std::move(handName);
    currentCoins_ = coins;
    paytableColorID_ = paytableColorID;
}

void HandViewBase::ShowPaytableModule(float delay) {
    showPaytableModuleDelay_.Stop();
    showPaytableModuleDelay_ = StartRoutine(ShowPaytableModuleMithDelay(delay));
}

engine::Routine HandViewBase::ShowPaytableModuleMithDelay(float delay) {
    co_await engine::Seconds(delay);
    paytableModule->Show(currentHandName_, currentCoins_, paytableColorID_);
    engine::Audio::Play(AudioNames::SND_WIN_HAND1);
    HapticFeedbackController::Trigger(Haptic::ImpactLight);
}

void HandViewBase::HidePaytableModule() {
    // Stopped first, or a module still waiting would appear after being hidden.
    showPaytableModuleDelay_.Stop();
    if (paytableModule) paytableModule->Hide();
}

void HandView::ShowDeal() {
    HidePaytableModule();
    for (CardView* card : cards) card->Unhold();
}

void HandView::ShowDraw(const Hand& cardIds, float speed, float startDelay) {
    const float end = FlipUnheld(cards, cardIds, speed, startDelay);
    if (hasCombination) ShowPaytableModule(end);
}

float MainHandView::TurnDealtCards(const Hand& cardIds, float speed) {
    HidePaytableModule();
    // Clears the holds of the previous hand, so that all cards take part in the flip.
    for (MainCardView* card : cards) card->Reset();
    return FlipUnheld(cards, cardIds, speed, 0);
}

float MainHandView::TurnDrawnCards(const Hand& cardIds, float speed) {
    HidePaytableModule();
    // Locked before the cards turn, so that a touch cannot change a hold during the draw.
    SetHoldable(false);
    return FlipUnheld(cards, cardIds, speed, 0);
}

void MainHandView::SetHoldable(bool holdable) {
    for (MainCardView* card : cards) card->isHoldable = holdable;
}
