/*
 * Runs a round of the multi-hand table in timed stages: `Deal` charges, deals and starts the
 * trainer, `Draw` replaces the unheld cards and staggers the reveals, and a delayed routine
 * finishes each stage. Hand 0 is the main hand, and the others use the views of the chosen
 * machine. The trainer's scores and the end of the draw can come in either order, so `hasDealed_`
 * and `isWaitingForTrainer_` let whichever comes last show the rating.
 */
#include "tables/multi/GameCoreMulti.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "rules/PaytablesMulti.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "state/SavedPrefKeys.h"
#include "tables/multi/GameUIHandlerMulti.h"
#include "tables/multi/MultiViews.h"
#include "tables/multi/Trainer.h"
#include "tables/multi/TrainerUI.h"
#include "toolkit/AudioNames.h"
#include "toolkit/Format.h"

namespace {

using engine::Settings;

/// How far below the best score a hold may fall and still be optimal.
constexpr float kTolerance = 0.075f;
// Applies only when the dealt hand had exactly two wild cards.
constexpr float kToleranceWithTwoWilds = 0.10f;
/// Below this `Trainer::winPerc`, a deal is so poor that throwing it all away is never held against the player.
constexpr float kPoorDeal = 0.14f;

bool IsTrainerOn() {
    return Settings::GetInt(SavedPrefKeys::OPTIONS_TRAINER_ACTIVE) == 1;
}

}  // namespace

GameCoreMulti::GameCoreMulti()
    : TableCore({.mode = GameMode::MultiHand,
                 .gameSpeeds = {0.15f, 0.10f, 0.05f},
                 .currentBet = currentBet,
                 .handQuantity = handQuantity,
                 .played = handQuantity,
                 .afterDraw = OnAfterDrawCheckForMaxedOutGoldenBucket,
                 .holdSound = AudioNames::SND_HOLD_CARD_MULTI,
                 .releaseSound = AudioNames::SND_HOLD_CARD_MULTI,
                 .logHandsPlayed = &FirebaseEventCreator::LogHandsPlayedMultiEvent},
                std::make_unique<PaytablesMulti>()) {}

MainHandView& GameCoreMulti::MainHand() const {
    return *uiMainHand;
}

HandView& GameCoreMulti::OtherHand(int hand) const {
    // Hand 1 is at index 0. Hand 0 has no entry here, and `at` throws for it as for a hand beyond
    // the machine.
    return *uiHands_.at(hand - 1);
}

void GameCoreMulti::OnStart() {
    LoadGame();
    // Comes before anything that uses `MachineSize`, which counts the views chosen here.
    ChooseMachine();
    Object().Require<GameUIHandlerMulti>().Init(Title(), currentBet, MachineSize(), currPaytable_,
                                                maxBet * MachineSize());
    SetHands(MachineSize());
    trainerUI->Hide();
    OpenTable();
}

void GameCoreMulti::ChooseMachine() {
    uiHands_ = uiHands3;
    for (const auto* machine : {&uiHands3, &uiHands5, &uiHands10}) {
        // The lists leave out the main hand, so a list of four views is the machine for five
        // hands.
        if (std::ssize(*machine) + 1 == *TableChoice::hands) uiHands_ = *machine;
        for (UIHandMulti* view : *machine) view->Object().SetActive(false);
    }
    // Runs after all views have been hidden, so a view that two machines shared would still end up
    // visible.
    for (UIHandMulti* view : uiHands_) view->Object().SetActive(true);
}

int GameCoreMulti::MachineSize() const {
    return static_cast<int>(uiHands_.size()) + 1;
}

// `count` includes the main hand. With 3 of 5 hands in play, views 1 and 2 are activated and views
// 3 and 4 are deactivated.
void GameCoreMulti::SetHands(int count) {
    handQuantity = count;
    for (int hand = 1; hand < MachineSize(); ++hand) {
        if (hand < count) {
            OtherHand(hand).Activate();
        } else {
            OtherHand(hand).Deactivate();
        }
    }
    gameUIHandler_->HandsChanged(count);
}

void GameCoreMulti::IncreaseHands() {
    // Wraps round after the full machine: of 5 hands, 3 becomes 4 and 5 becomes 1.
    handQuantity = handQuantity % MachineSize() + 1;
    engine::Log::Info("handQuantity: {} GameCore.maxHand: {}", *handQuantity, MachineSize());
    PlayChangeHands();
    SetHands(handQuantity);
}

void GameCoreMulti::BetMax() {
    SetBet(maxBet);
    SetHands(MachineSize());
    Deal();
}

void GameCoreMulti::ReduceCoins(double amount) {
    engine::Log::Info("ReduceCoins: {}", Format::General(amount));
    TableCore::ReduceCoins(amount);
}

void GameCoreMulti::UpdateCardBacks() {
    uiMainHand->UpdateCardBacks();
    for (UIHandMulti* view : uiHands_) view->UpdateCardBacks();
    trainerUI->UpdateCardBacks();
}

void GameCoreMulti::Deal(bool /*betMax*/) {
    hasDealed_ = true;
    if (!CheckBalance() || !PassDebugPicker()) return;

    ChargeForDeal();
    DealFromFreshDecks();
    // Kept apart because the draw overwrites `hands_[0]`, while the trainer's recommendation is
    // about the cards as dealt.
    dealHand_ = hands_[0];
    StartTrainerRoutine();
    CheckCombinations(false);
    // The trainer shares the detector, so this is the only moment at which it describes the dealt hand.
    numberOfWildCardsInStarthand_ = handDetector.currNumberOfWildcards;

    uiMainHand->ShowDeal(dealHand_, currentGameSpeed_);
    for (UIHandMulti* view : uiHands_) view->ShowDeal();
    StartRoutine(DealDoneWithDelay(currentGameSpeed_ * cards::kHandSize));
}

engine::Routine GameCoreMulti::DealDoneWithDelay(float delay) {
    co_await engine::Seconds(delay);
    FinishDeal();
}

void GameCoreMulti::Draw() {
    const int unheld = cards::kHandSize - LockHolds();
    for (int hand = 0; hand < handQuantity; ++hand) ReplaceUnheldCards(hand, hand);
    // Must precede the timing below, which gives a winning hand an extra step for its badge.
    CheckCombinations(true);

    // Each hand starts when the one before is done: a step for every card that turns, and one for a badge.
    const auto stepsOf = [unheld](const HandViewBase& view) { return unheld + (view.hasCombination ? 1 : 0); };
    uiMainHand->ShowDraw(hands_[0], currentGameSpeed_);
    // With two unheld cards and a win in the main hand, hand 1 starts after 3 steps. If it does
    // not win, hand 2 starts after 5.
    int steps = stepsOf(*uiMainHand);
    for (int hand = 1; hand < handQuantity; ++hand) {
        OtherHand(hand).ShowDraw(hands_[hand], currentGameSpeed_, currentGameSpeed_ * static_cast<float>(steps));
        steps += stepsOf(OtherHand(hand));
    }
    StartRoutine(DrawDoneWithDelay(currentGameSpeed_ * static_cast<float>(steps)));
}

engine::Routine GameCoreMulti::DrawDoneWithDelay(float delay) {
    co_await engine::Seconds(delay);
    // Cleared before the rating is considered: from here on, scores that arrive late are shown by
    // `TrainerDone` itself.
    hasDealed_ = false;
    FinishDraw();
    if (IsTrainerOn() && !isWaitingForTrainer_) ShowTrainerFeedback();
}

void GameCoreMulti::StartTrainerRoutine() {
    // A run still going for the previous hand must not deliver its scores for this one.
    startTrainer_.Stop();
    // Set even when the trainer is off. Should the player switch it on during the hand, the draw
    // then finds no scores to show and leaves the old ones alone.
    isWaitingForTrainer_ = true;
    trainerUI->Hide();
    if (!IsTrainerOn()) return;
    startTrainer_ = StartRoutine(Trainer::CheckOdds(decks_[0], dealHand_, this, TableChoice::variant, currentBet));
}

void GameCoreMulti::TrainerDone(std::vector<HoldScore> combinations) {
    combinationDictionary_ = std::move(combinations);
    isWaitingForTrainer_ = false;
    // While the draw is still to finish, the scores just wait in `combinationDictionary_` for
    // `DrawDoneWithDelay`.
    if (!hasDealed_) ShowTrainerFeedback();
}

void GameCoreMulti::ShowTrainerFeedback() {
    if (IsPlayerHoldOptimal()) {
        trainerUI->ShowOptimal(CountUp(SavedPrefKeys::OPTIMAL_IN_A_ROW), uiMainHand->HasWinningHand());
        return;
    }
    // Any hold that is not optimal ends the streak, so the next optimal one counts from the start
    // again.
    Settings::SetInt(SavedPrefKeys::OPTIMAL_IN_A_ROW, 0);
    const HoldPattern& trainerCardsHolded = combinationDictionary_.back().pattern;
    Hand recommended;
    std::ranges::transform(dealHand_, trainerCardsHolded, recommended.begin(),
                           [](int card, int held) { return held ? card : CardView::kFaceDown; });
    trainerUI->ShowNotOptimal(recommended, uiMainHand->HasWinningHand());
}

// Tries the cheap answers first: the very best pattern, then a full discard of a poor deal, and
// only then how far the score falls short. It needs a ranking that is not empty, as it reads the
// last entry.
bool GameCoreMulti::IsPlayerHoldOptimal() const {
    const HoldScore& best = combinationDictionary_.back();
    if (playerCardsHolded_ == best.pattern) return true;
    // `winPerc` belongs to this hand here, because the trainer sets it before it hands over the
    // scores that the rating waits for.
    if (playerCardsHolded_ == HoldPattern{} && Trainer::winPerc < kPoorDeal) return true;
    // Also keeps the division below from having a zero divisor.
    if (best.score == 0) return false;

    const float shortfall =
        static_cast<float>(best.score - GetPlayerCreditsFromTrainer()) / static_cast<float>(best.score);
    // With a best score of 1000, a hold worth 920 falls short by 0.08, which is optimal with two
    // wild cards but not otherwise.
    return shortfall <= (numberOfWildCardsInStarthand_ == 2 ? kToleranceWithTwoWilds : kTolerance);
}

int GameCoreMulti::GetPlayerCreditsFromTrainer() const {
    const auto hold = std::ranges::find(combinationDictionary_, playerCardsHolded_, &HoldScore::pattern);
    // A pattern that was not scored counts as 0, which makes the shortfall 1 and so never passes
    // as optimal against a positive best score.
    return hold != combinationDictionary_.end() ? hold->score : 0;
}
