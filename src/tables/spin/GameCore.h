#pragma once

#include <array>

#include "rules/WinningHandCards.h"
#include "tables/TableCore.h"
#include "tables/spin/Paylines.h"
#include "tables/spin/SpinCardHandler.h"

class GameUIHandler;
class MarkerHandler;
class MessageHandler;
class UIHand;
class UIMainHand;

/// The core of the spin table: one dealt hand fills a grid of three rows, the draw replaces every unheld cell from one
/// deck, and each played payline is paid as a hand of its own.
class GameCore : public TableCore {
public:
    static constexpr int maxLines = TableSettings::kMaxLines;

    /// The lobby's choice, which both tables play.
    static inline engine::Static<Paytables::PaytableType>& currPaytableType = TableChoice::variant;
    static inline engine::Static<int>& maxHands = TableChoice::hands;

    static inline engine::Static<int> currentBet;
    static inline engine::Static<int> handQuantity;
    static inline engine::Static<int> lineQuantity;
    static inline engine::Static<engine::Event<>> OnAfterDrawCheckForMaxedOutGoldenBucket;

    UIMainHand* uiMainHand = nullptr;
    /// Rows 1 and 2.
    std::array<UIHand*, grid::kRows - 1> uiHands3{};
    MarkerHandler* markerHandler = nullptr;
    SpinCardHandler* spinCardHandler = nullptr;
    MessageHandler* messageHandler = nullptr;

    GameCore();

    void Deal(bool betMax = false) override;
    void Draw() override;
    /// Ends the deal or the draw at once.
    void StopSpin();
    void DealDone();
    void DrawDone();

    void SetBet(int value) override;
    void BetMax() override;
    void IncreaseHands() override;

    /// Classifies the played lines. With `winChash` it pays them and shows them after `delay`; without, it only
    /// previews the dealt hand.
    void CheckLineCombinations(bool winChash, float delay);

    /// For the reels, which stand in for a column's cards while they spin. Columns count from 1 here.
    void HideCardColumn(int id);
    void ShowCardColumn(int id);

private:
    MainHandView& MainHand() const override;
    HandView& OtherHand(int hand) const override;
    GameUIHandler& Screen() const;

    void OnCreate() override;
    void OnStart() override;

    engine::Routine DealDoneWithDelay(float delay);
    engine::Routine DrawDoneWithDelay(float delay);

    void SetLines(int lines);
    void SpinForDeal(bool betMax);
    void SpinForDraw();
    SpinCardHandler::StartCells GridAsStartCells() const;
    float DrawDelay() const;
    Hand CardsAlong(const grid::Payline& rows) const;
    void SetColumnAlpha(int id, float alpha);

    WinningHandCards winningHandCards_;
    bool isFirstDeal_ = true;
    engine::RoutineHandle dealDelay_;
    engine::RoutineHandle drawDelay_;
};
