#pragma once

#include <vector>

#include "tables/TableCore.h"

class TrainerUI;
class UIHandMulti;
class UIMainHandMulti;

/// The core of the multi-hand table: the holds of the main hand are copied into every hand in play, each hand draws
/// from a deck of its own, and the hands are revealed one after another. With the trainer on, it rates the hold.
class GameCoreMulti : public TableCore {
public:
    /// The lobby's choice once more, for analytics alone: the table plays `GameCore`'s.
    static inline engine::Static<Paytables::PaytableType> currPaytableType{
        Paytables::PaytableType::DoubleDoubleBonusPokerPlus};
    static inline engine::Static<int> maxHands{3};

    static inline engine::Static<int> currentBet;
    static inline engine::Static<int> handQuantity;
    static inline engine::Static<engine::Event<>> OnAfterDrawCheckForMaxedOutGoldenBucket;

    UIMainHandMulti* uiMainHand = nullptr;
    /// The views of hands 1 and up, for each size of machine. Any other size gets the smallest machine.
    std::vector<UIHandMulti*> uiHands3;
    std::vector<UIHandMulti*> uiHands5;
    std::vector<UIHandMulti*> uiHands10;
    TrainerUI* trainerUI = nullptr;

    GameCoreMulti();

    void Deal(bool betMax = false) override;
    void Draw() override;
    void BetMax() override;
    void IncreaseHands() override;
    void ReduceCoins(double amount) override;
    void UpdateCardBacks() override;

    /// Takes every hold pattern with its score, the best one last.
    void TrainerDone(std::vector<HoldScore> combinations);

private:
    MainHandView& MainHand() const override;
    HandView& OtherHand(int hand) const override;

    void OnStart() override;

    engine::Routine DealDoneWithDelay(float delay);
    engine::Routine DrawDoneWithDelay(float delay);

    void ChooseMachine();
    int MachineSize() const;
    void SetHands(int count);

    void StartTrainerRoutine();
    void ShowTrainerFeedback();
    bool IsPlayerHoldOptimal() const;
    int GetPlayerCreditsFromTrainer() const;

    std::vector<UIHandMulti*> uiHands_;
    Hand dealHand_{};
    /// A deal has been asked for, and its draw has not finished.
    bool hasDealed_ = false;
    int numberOfWildCardsInStarthand_ = 0;
    engine::RoutineHandle startTrainer_;
    /// Until the trainer has scored the hand in play, which it never does for one dealt while it was off.
    bool isWaitingForTrainer_ = false;
    std::vector<HoldScore> combinationDictionary_;
};
