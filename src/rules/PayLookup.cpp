/*
 * Turns a hand category into its pay, names or place by searching the viewed rows in order. The
 * lookups share `Find`, whose null result becomes 0 or an empty string.
 */
#include "rules/PayLookup.h"

#include <algorithm>

#include "rules/HandNames.h"

int PayLookup::Credits(HandCombinations::Type type, int bet) const {
    const PaytableRow* row = Find(type);
    return row ? row->Pay(bet) : 0;
}

std::string PayLookup::UpperCaseName(HandCombinations::Type type) const {
    const PaytableRow* row = Find(type);
    return row ? row->name : "";
}

std::string PayLookup::DisplayName(HandCombinations::Type type) const {
    const auto entry = HandNames::namesDictionary.find(UpperCaseName(type));
    return entry != HandNames::namesDictionary.end() ? entry->second : "";
}

int PayLookup::Position(HandCombinations::Type type) const {
    const PaytableRow* row = Find(type);
    // The rows are contiguous, so the pointer difference is the index: the third row gives 2.
    return row ? static_cast<int>(row - rows_.data()) : 0;
}

const PaytableRow* PayLookup::Find(HandCombinations::Type type) const {
    const auto row = std::ranges::find(rows_, type, &PaytableRow::type);
    return row != rows_.end() ? &*row : nullptr;
}
