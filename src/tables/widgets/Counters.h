#pragma once

#include <string>

#include "engine/graphics/Text.h"

/// A figure that counts up to its new value in steps, to the sounds of a win if asked.
class CoinTicker : public engine::Component {
public:
    engine::Text* label = nullptr;
    /// How much each step adds.
    int updateStep = 1;

    double currentValue = 0;
    /// What the count-up has yet to add.
    double valueToAdd = 0;

    /// A count-up under way goes on from the new value.
    void SetCoins(double value);
    /// Starts a count-up, dropping what is left of an earlier one.
    virtual void AddCoins(double amount, bool playSound, bool winIsHigherBet);
    /// Ends the count-up at once.
    void StopTicker();
    void SetLablel(double value) { label->text = LabelFor(value); }

protected:
    virtual std::string LabelFor(double value) const = 0;

    int hapticFeedbackCounter_ = 0;

private:
    void Update() override;
    void BeatForBigWin();

    float coinTickerTimeCounter_ = 0;
    float loopWinSoundCounter_ = 0;
    int winningSoundLoopIDCounter_ = 0;
    bool loopWinSound_ = false;
};

/// The balance, in dollars or, if the player prefers, in credits.
class UICreditCounter : public CoinTicker {
public:
    void Init(double value) { SetCoins(value); }
    void AddCoins(double amount, bool playSound, bool winIsHigherBet) override;
    /// For when that preference or the credit value has changed.
    void UpdateDisplay() { SetLablel(currentValue); }

private:
    std::string LabelFor(double value) const override;
};

/// The win.
class UICoinCounter : public CoinTicker {
public:
    bool formatTextWithSeparators = false;
    bool formatTextAsCurrency = false;
    bool zeroIsEmptyLabel = false;

    void Init(double value, bool withSeparators, bool asCurrency, bool emptyAtZero);
    void AddCoins(double amount, bool playSound, bool winIsHigherBet) override;

private:
    std::string LabelFor(double value) const override;
};
