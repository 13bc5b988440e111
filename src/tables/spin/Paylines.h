#pragma once

#include <array>

#include "rules/Cards.h"
#include "tables/TableSettings.h"

/// The spin table's grid: row 0, the dealt row, lies in the middle, with row 1 above it and row 2 below.
namespace grid {

inline constexpr int kRows = 3;
inline constexpr int kColumns = cards::kHandSize;
/// From the centre of one row to the next, in the grid's units.
inline constexpr float kRowPitch = 253;
/// The rows from the bottom up, which is also their order on a reel at rest.
inline constexpr std::array<int, kRows> kRowsUpwards{2, 0, 1};

/// The row that a line takes in each column.
using Payline = std::array<int, kColumns>;

inline constexpr std::array<Payline, TableSettings::kMaxLines> kPaylines{{
    {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {1, 0, 2, 0, 1}, {2, 0, 1, 0, 2},
    {1, 1, 0, 2, 2}, {2, 2, 0, 1, 1}, {0, 1, 0, 2, 0}, {0, 2, 0, 1, 0}, {1, 0, 0, 0, 2},
    {2, 0, 0, 0, 1}, {0, 1, 1, 0, 2}, {0, 2, 2, 0, 1}, {0, 0, 1, 0, 2}, {0, 0, 2, 0, 1},
    {1, 1, 0, 2, 0}, {2, 2, 0, 1, 0}, {0, 1, 0, 2, 2}, {0, 2, 0, 1, 1}, {1, 1, 0, 0, 2},
}};

}  // namespace grid
