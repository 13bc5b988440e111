/*
 * Fills in a paytable row's five columns on construction, so that `Pay` is a plain bounds-checked
 * lookup afterwards.
 */
#include "rules/PaytableRow.h"

#include <iterator>

#include "rules/HandNames.h"

// With 250 first, 4000 fifth and the others 0, the row holds 250, 500, 750, 1000 and 4000.
PaytableRow::PaytableRow(HandCombinations::Type type, std::string_view name, int payColumn1, int payColumn2,
                         int payColumn3, int payColumn4, int payColumn5)
    : type(type),
      name(name),
      payColumn1(payColumn1),
      payColumn2(payColumn2 != 0 ? payColumn2 : 2 * payColumn1),
      payColumn3(payColumn3 != 0 ? payColumn3 : 3 * payColumn1),
      payColumn4(payColumn4 != 0 ? payColumn4 : 4 * payColumn1),
      payColumn5(payColumn5 != 0 ? payColumn5 : 5 * payColumn1) {}

PaytableRow::PaytableRow(HandCombinations::Type type, int payColumn1, int payColumn2, int payColumn3, int payColumn4,
                         int payColumn5)
    : PaytableRow(type, HandNames::RowName(type), payColumn1, payColumn2, payColumn3, payColumn4, payColumn5) {}

int PaytableRow::Pay(int bet) const {
    const int columns[] = {payColumn1, payColumn2, payColumn3, payColumn4, payColumn5};
    // Bet 1 reads index 0. `std::ssize` is signed, so both bounds compare as signed numbers.
    return bet >= 1 && bet <= std::ssize(columns) ? columns[bet - 1] : 0;
}
