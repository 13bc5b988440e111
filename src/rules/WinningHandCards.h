#pragma once

#include <array>
#include <initializer_list>

#include "rules/Cards.h"
#include "rules/HandCombinations.h"

/// Tells which cards of a classified hand make up its win, for a payline marker to highlight.
class WinningHandCards {
public:
    /// One flag for each position of a hand.
    using Marks = std::array<bool, cards::kHandSize>;

    /// The rank at each position of a hand, or the wild marker.
    using Values = std::array<int, cards::kHandSize>;

    /// The number of wild cards in the most recent hand.
    int wildCardAmount = 0;

    /// Marks nothing when the hand lacks the pairs or the set that the category names. Overwrites the wild cards of
    /// `hand` with the wild marker.
    Marks GetWinningCards(Hand& hand, HandCombinations::Type handType);

    /// Marks the lowest pair that is good enough for a pair category.
    Marks FindTwoCards(const Values& values, HandCombinations::Type handType) const;

    /// Marks the wild cards and the cards of the winning values.
    static Marks GetWinningCardArray(const Values& values, int winningValue);
    static Marks GetWinningCardArray(const Values& values, std::initializer_list<int> winningValues);

    static int GetAmountOfCardsInHand(const Values& values, int value);

private:
    static Marks FindTwoPairs(const Values& values);
    Marks FindOfAKind(const Values& values, int size) const;
};
