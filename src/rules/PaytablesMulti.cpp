/*
 * Adjusts the base set's pays in place for another table. `Paytables::Int` reaches this override
 * before it copies the rows into its maps, so the edits show up there as well.
 */
#include "rules/PaytablesMulti.h"

#include <algorithm>
#include <initializer_list>

namespace {

PaytableRows::iterator RowOf(PaytableRows& rows, HandCombinations::Type type) {
    return std::ranges::find(rows, type, &PaytableRow::type);
}

void Replace(PaytableRows& rows, std::initializer_list<PaytableRow> replacements) {
    // Overwrites the whole row at its old place, so the category must already have one. `{Flush,
    // 5}` pays 5, 10, 15, 20 and 25.
    for (const PaytableRow& row : replacements) *RowOf(rows, row.type) = row;
}

void MoveDown(PaytableRows& rows, HandCombinations::Type moved, HandCombinations::Type below) {
    const auto row = RowOf(rows, moved);
    // Rotates by one: moving A below C turns A, B, C, D into B, C, A, D. `below` must come after
    // `moved`.
    std::rotate(row, row + 1, RowOf(rows, below) + 1);
}

}  // namespace

void PaytablesMulti::FillRows() {
    using enum HandCombinations::Type;

    // Must run first, since the edits look up rows that the base fills in.
    Paytables::FillRows();
    Replace(PaytableDoubleDoubleBonusPoker, {{Flush, 5}});
    Replace(PaytableDeucesWild, {{FourOfAKind, 5}, {FullHouse, 3}, {Flush, 2}});
    Replace(PaytableJacksOrBetter, {{Flush, 6}});
    Replace(PaytableBonusDeucesWild, {{StraightFlush, 9}, {FullHouse, 4}});
    Replace(PaytableBonusPoker, {{StraightFlush, 55}});
    Replace(PaytableTripleDoubleBonusPoker, {{StraightFlush, 50}});
    MoveDown(PaytableTripleDoubleBonusPoker, StraightFlush, Four5sThruKings);
    Replace(PaytableSuperDoubleDoubleBonusPoker, {{FullHouse, 8}});
    Replace(PaytableDoubleBonusDeucesWild, {{StraightFlush, 12}});
    Replace(PaytableJokerPoker, {{FourOfAKind, 17}});
    Replace(PaytableBonusPokerDeluxe, {{FullHouse, 9}});
    Replace(PaytableWhiteHotAces, {{StraightFlush, 50}, {FullHouse, 7}});
}
