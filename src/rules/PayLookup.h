#pragma once

#include <span>
#include <string>

#include "rules/HandCombinations.h"
#include "rules/PaytableRow.h"

/// Answers what a paytable says of a hand category. One that has no row pays 0, has empty names and stands at 0.
/// It only views the rows, which must outlive it.
class PayLookup {
public:
    explicit PayLookup(std::span<const PaytableRow> rows) : rows_(rows) {}

    int Credits(HandCombinations::Type type, int bet) const;
    std::string UpperCaseName(HandCombinations::Type type) const;
    std::string DisplayName(HandCombinations::Type type) const;

    /// The row's place in the paytable, counted from 0, which is also its colour id.
    int Position(HandCombinations::Type type) const;

private:
    const PaytableRow* Find(HandCombinations::Type type) const;

    std::span<const PaytableRow> rows_;
};
