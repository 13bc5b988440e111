/*
 * Runs a round on the spin table, from charging the deal to paying the lines. `Deal` and `Draw`
 * settle the cards and the win at once, and the reels and views then play out a result that is
 * already fixed. Each starts a delay that ends in `DealDone` or `DrawDone`, unless `StopSpin` cuts
 * it short and calls that method itself. `hands_` holds the grid by row, and the reels must be
 * given its old contents before new cards overwrite them.
 */
#include "tables/spin/GameCore.h"

#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "tables/spin/GameUIHandler.h"
#include "tables/spin/MarkerHandler.h"
#include "tables/spin/MessageHandler.h"
#include "tables/spin/SpinCardHandler.h"
#include "tables/spin/SpinViews.h"
#include "toolkit/AudioNames.h"
#include "toolkit/ColorTool.h"

namespace {

using UIState = TableUIHandler::UIState;

/// The speed with quicker reels, and the one without any.
constexpr int kFast = 2;
constexpr int kTurbo = 3;
// Indexed by `Speed() - 1`, so speed 3 waits 0.2 seconds.
constexpr std::array<float, TableSettings::kMaxSpeed> kDealSeconds{2.0f, 1.333f, 0.2f};

constexpr float kSecondsWithoutReels = 0.2f;
constexpr float kFirstColumnSeconds = 1.2f;
constexpr float kSecondsPerColumn = 0.2f;
constexpr float kFastHaste = 1.5f;
constexpr float kMarkerDelayAfterStop = 0.1f;

}  // namespace

GameCore::GameCore()
    : TableCore({.mode = GameMode::SpinPoker,
                 .gameSpeeds = {0.1f, 0.075f, 0.05f},
                 .currentBet = currentBet,
                 .handQuantity = handQuantity,
                 .played = lineQuantity,
                 .afterDraw = OnAfterDrawCheckForMaxedOutGoldenBucket,
                 .holdSound = AudioNames::SND_HATCH_OPEN,
                 .releaseSound = AudioNames::SND_HATCH_CLOSE,
                 .logHandsPlayed = &FirebaseEventCreator::LogHandsPlayedSpinEvent},
                std::make_unique<Paytables>()) {}

MainHandView& GameCore::MainHand() const {
    return *uiMainHand;
}

// Row 0 is the main hand, so `hand` must be 1 or 2 and is shifted down by one.
HandView& GameCore::OtherHand(int hand) const {
    return *uiHands3[hand - 1];
}

GameUIHandler& GameCore::Screen() const {
    return Object().Require<GameUIHandler>();
}

void GameCore::OnCreate() {
    TableCore::OnCreate();
    markerHandler->DisableMarker();
    messageHandler->ShowBlank();
}

void GameCore::OnStart() {
    LoadGame();
    handQuantity = grid::kRows;
    lineQuantity = TableSettings::Lines();
    markerHandler->UpdateLines(lineQuantity);
    markerHandler->UpdateBetPerLine(currentBet);
    Screen().Init(Title(), currentBet, handQuantity, currPaytable_, maxBet * grid::kRows, lineQuantity);
    OpenTable();
}

void GameCore::SetBet(int value) {
    TableCore::SetBet(value);
    markerHandler->UpdateBetPerLine(value);
}

void GameCore::SetLines(int lines) {
    lineQuantity = lines;
    markerHandler->UpdateLines(lines);
    gameUIHandler_->HandsChanged(lines);
}

void GameCore::IncreaseHands() {
    PlayChangeHands();
    // Steps up by one line and wraps from `maxLines` back to 1.
    SetLines(lineQuantity % maxLines + 1);
}

void GameCore::BetMax() {
    // Bet and lines are raised before `Deal`, which then checks the balance and charges with both
    // in force.
    SetBet(maxBet);
    SetLines(maxLines);
    Deal(true);
}

// Both early returns come before the charge, so a deal that is turned down costs nothing.
void GameCore::Deal(bool betMax) {
    if (!CheckBalance()) return;
    messageHandler->ShowBlank();
    Screen().HideCenterPlates();
    markerHandler->DisableMarker();
    if (!PassDebugPicker()) return;

    ChargeForDeal();
    if (!isFirstDeal_) engine::Audio::Play(AudioNames::SND_HATCH_CLOSE);
    // Must precede `DealFromFreshDecks`: after the first deal, the reels start from the cards of
    // the last round, which are still in `hands_`.
    if (Speed() != kTurbo) SpinForDeal(betMax);
    DealFromFreshDecks();
    CheckLineCombinations(false, 0);

    uiMainHand->ShowDeal(hands_[0], currentGameSpeed_, Speed() == kTurbo, false);
    for (UIHand* row : uiHands3) row->ShowDeal();
    // The first deal had no earlier deck to fill the reels from, so they are filled once the new
    // one exists. Later deals do this in `SpinForDeal`.
    if (isFirstDeal_) spinCardHandler->FillCardsWithRandomValues(decks_[0]);
    isFirstDeal_ = false;
    dealDelay_ = StartRoutine(DealDoneWithDelay(kDealSeconds[Speed() - 1]));
}

void GameCore::SpinForDeal(bool betMax) {
    SpinCardHandler::StartCells cells;
    if (isFirstDeal_) {
        // There is no earlier grid to start from yet, so the cells simply count up from 1.
        std::iota(cells.begin(), cells.end(), 1);
    } else {
        spinCardHandler->FillCardsWithRandomValues(decks_[0]);
        cells = GridAsStartCells();
    }
    spinCardHandler->Spin({true, true, true, true, true}, cells, 0, true, betMax);
}

// Flattens the grid row by row in the order of `kRowsUpwards`, five cards from each. `next`
// carries the write position from one row to the next.
SpinCardHandler::StartCells GameCore::GridAsStartCells() const {
    SpinCardHandler::StartCells cells;
    auto next = cells.begin();
    for (int row : grid::kRowsUpwards) next = std::ranges::copy(hands_[row], next).out;
    return cells;
}

engine::Routine GameCore::DealDoneWithDelay(float delay) {
    co_await engine::Seconds(delay);
    DealDone();
}

void GameCore::DealDone() {
    FinishDeal();
    messageHandler->ShowDrawText();
    uiMainHand->DealDone();
}

void GameCore::Draw() {
    // `LockHolds` returns the number of held cards: with 2 held, 3 columns are drawn.
    const int unheld = grid::kColumns - LockHolds();
    // Has to come before `ReplaceUnheldCards`, because the reels start from the grid as it stood
    // before the draw.
    if (Speed() != kTurbo) SpinForDraw();
    messageHandler->ShowBlank();
    for (MainCardView* card : uiMainHand->cards) {
        if (!card->isHolded) card->TogglePlate(true);
    }
    if (unheld > 0) engine::Audio::Play(AudioNames::SND_HATCH_CLOSE);

    // All three rows draw from one deck, so no card shows twice in the unheld columns.
    for (int row = 0; row < grid::kRows; ++row) ReplaceUnheldCards(row, 0);
    const float delay = DrawDelay();
    CheckLineCombinations(true, delay);

    uiMainHand->ShowDraw(hands_[0], currentGameSpeed_);
    for (int row = 1; row < grid::kRows; ++row) {
        // Each further row is put back by as many steps as there are unheld cards, plus one if the
        // main hand has a combination. With 3 unheld and a combination, row 2 gets 1 + 3 * 2 = 7
        // steps.
        const int steps = (uiMainHand->hasCombination ? 1 : 0) + unheld * row;
        OtherHand(row).ShowDraw(hands_[row], currentGameSpeed_, currentGameSpeed_ * static_cast<float>(steps));
    }
    drawDelay_ = StartRoutine(DrawDoneWithDelay(delay));
}

void GameCore::SpinForDraw() {
    SpinCardHandler::Columns spins;
    std::ranges::transform(playerCardsHolded_, spins.begin(), [](int held) { return held == 0; });
    spinCardHandler->Spin(spins, GridAsStartCells(), 0, false, false);
}

// The last unheld column sets the time, since each later one overwrites `seconds`. If that is
// column 3, the result is 1.2 + 0.2 * 3 = 1.8 seconds, or 1.2 at the fast speed. With all cards
// held it starts from 0.2.
float GameCore::DrawDelay() const {
    if (Speed() == kTurbo) return kSecondsWithoutReels;
    float seconds = kSecondsWithoutReels;
    for (int column = 0; column < grid::kColumns; ++column) {
        if (!playerCardsHolded_[column]) seconds = kFirstColumnSeconds + kSecondsPerColumn * static_cast<float>(column);
    }
    return Speed() == kFast ? seconds / kFastHaste : seconds;
}

Hand GameCore::CardsAlong(const grid::Payline& rows) const {
    Hand line;
    // A payline names a row for each column, so a line takes exactly one card from every column.
    for (int column = 0; column < grid::kColumns; ++column) line[column] = hands_[rows[column]][column];
    return line;
}

void GameCore::CheckLineCombinations(bool winChash, float delay) {
    markerHandler->ResetMarker();
    engine::Log::Info("!!!!!!lineQuantity: {}", *lineQuantity);

    double won = 0;
    for (int i = 0; i < lineQuantity; ++i) {
        const Hand line = CardsAlong(grid::kPaylines[i]);
        const auto type = handDetector.DetectHand(line, currPaytableType);
        const bool wins = type != HandCombinations::Type::None;
        // The dealt row's badge previews a win; after the draw, the markers show it.
        if (i == 0 && !(winChash && wins)) Report(0, type);
        if (!wins) continue;

        const int credits = GetCreditAmountForCombination(type, currentBet);
        // `GetWinningCards` gets a copy of its own, so nothing it writes there can reach the
        // `line` that the marker shows.
        Hand withWildsMarked = line;
        markerHandler->InitMarker(i, line, GetNameForCombination(type), GetUpperCaseNameForCombination(type), credits,
                                  winningHandCards_.GetWinningCards(withWildsMarked, type));
        if (winChash) won += credits;
    }

    // In a preview `won` is still 0, because credits are added only with `winChash`.
    messageHandler->ShowGamePaysText(won);
    if (!winChash) return;
    // Only a draw gets this far. The dealt hand's markers are filled in but not shown from here.
    markerHandler->ShowAllActiveMarkers(delay);
    PayWin(won, lineQuantity);
}

engine::Routine GameCore::DrawDoneWithDelay(float delay) {
    co_await engine::Seconds(delay);
    DrawDone();
}

void GameCore::DrawDone() {
    FinishDraw();
    messageHandler->ShowGameOverText();
}

// Finishes whichever phase is running. In any other state only the reels are told to stop.
void GameCore::StopSpin() {
    spinCardHandler->StopSpin();
    if (gameUIHandler_->CurrentUIState() == UIState::DuringDeal) {
        uiMainHand->ShowDeal(hands_[0], currentGameSpeed_, true, true);
        // The pending delay is stopped first, or it would later run `DealDone` a second time.
        dealDelay_.Stop();
        DealDone();
    } else if (gameUIHandler_->CurrentUIState() == UIState::DuringDraw) {
        // The draw planned its markers for the full spin, so they are asked for again with a short
        // delay.
        markerHandler->ShowAllActiveMarkers(kMarkerDelayAfterStop);
        drawDelay_.Stop();
        DrawDone();
    }
}

void GameCore::HideCardColumn(int id) {
    SetColumnAlpha(id, 0);
}

void GameCore::ShowCardColumn(int id) {
    SetColumnAlpha(id, 1);
    // A tap area lies under its card in the tree, and must stay unseen.
    for (UIMainCard* card : uiMainHand->Object().GetAllInChildren<UIMainCard>()) ColorTool::SetAlpha(*card->tapArea, 0);
}

void GameCore::SetColumnAlpha(int id, float alpha) {
    // An `id` outside 1 to 5 is ignored, which keeps `id - 1` within the cards.
    if (id < 1 || id > grid::kColumns) return;
    for (UIHand* row : uiHands3) ColorTool::SetAlpha(row->cards[id - 1]->Object(), alpha);
    ColorTool::SetAlpha(uiMainHand->cards[id - 1]->Object(), alpha);
}
