#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/HandCombinations.h"

/// What one hand category pays, in credits, for a bet of 1 to 5 credits.
struct PaytableRow {
    /// A column given as 0 pays its bet times the first column.
    PaytableRow(HandCombinations::Type type, std::string_view name, int payColumn1, int payColumn2 = 0,
                int payColumn3 = 0, int payColumn4 = 0, int payColumn5 = 0);

    /// The same, under the category's usual name.
    PaytableRow(HandCombinations::Type type, int payColumn1, int payColumn2 = 0, int payColumn3 = 0, int payColumn4 = 0,
                int payColumn5 = 0);

    /// The column of a bet; 0 for a bet that has none.
    int Pay(int bet) const;

    bool operator==(const PaytableRow&) const = default;

    HandCombinations::Type type;
    std::string name;  ///< Upper case; a key of `HandNames::namesDictionary`.
    int payColumn1;
    int payColumn2;
    int payColumn3;
    int payColumn4;
    int payColumn5;
};

/// One variant's paytable, in display order.
using PaytableRows = std::vector<PaytableRow>;
