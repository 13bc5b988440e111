#pragma once

#include <array>
#include <string>

#include "tables/cards/CardView.h"

class UIPaytableModule;

/// What every view of five cards has: the hand's last result, and the badge that shows it.
class HandViewBase : public engine::Component {
public:
    /// May be absent on a hand that never shows its result.
    UIPaytableModule* paytableModule = nullptr;
    bool hasCombination = false;

    /// An empty name is no win.
    void SetHandResult(std::string handName, double coins, int paytableColorID);
    virtual void ShowPaytableModule(float delay);
    /// Also calls off a badge that is still to come.
    void HidePaytableModule();

protected:
    void OnStart() override { HidePaytableModule(); }

    /// Turns the unheld cards one after another, and returns when a further one would turn.
    template <class Cards>
    static float FlipUnheld(const Cards& views, const Hand& cardIds, float speed, float startDelay) {
        int turn = 1;
        const auto timeOf = [&](int step) { return startDelay + static_cast<float>(step) * speed; };
        for (int i = 0; i < cards::kHandSize; ++i) {
            if (!views[i]->isHolded) views[i]->Flip(cardIds[i], timeOf(turn++));
        }
        return timeOf(turn);
    }

private:
    engine::Routine ShowPaytableModuleMithDelay(float delay);

    std::string currentHandName_;
    double currentCoins_ = 0;
    int paytableColorID_ = 0;
    engine::RoutineHandle showPaytableModuleDelay_;
};

/// A hand that follows the main hand's holds.
class HandView : public HandViewBase {
public:
    std::array<CardView*, cards::kHandSize> cards{};

    void ShowDeal();
    /// The badge of a win follows the last card.
    void ShowDraw(const Hand& cardIds, float speed, float startDelay);

    /// Whether the hand is in play.
    virtual void Activate() {}
    virtual void Deactivate() {}
};

/// The hand that the player holds cards in.
class MainHandView : public HandViewBase {
public:
    std::array<MainCardView*, cards::kHandSize> cards{};

protected:
    /// Each hides the badge, turns cards, and returns the moment one step after the last of them.
    float TurnDealtCards(const Hand& cardIds, float speed);
    float TurnDrawnCards(const Hand& cardIds, float speed);
    void SetHoldable(bool holdable);
};
