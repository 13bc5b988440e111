#pragma once

#include <vector>

#include "rules/Cards.h"
#include "rules/PaytableRow.h"

/// All that can matter about a hand.
struct HandShape {
    explicit HandShape(const Hand& hand);

    int Count(int rank) const;

    std::vector<int> ranks;  ///< Of the natural cards, left to right.
    int wilds = 0;
    bool suited = true;
};

/// A slow, plain second opinion that shares nothing with the detector: it tries every rank for every wild card.
bool CanMake(const HandShape& shape, HandCombinations::Type category);

/// The first row that the hand can be made into.
HandCombinations::Type BestRow(const HandShape& shape, const PaytableRows& rows);
