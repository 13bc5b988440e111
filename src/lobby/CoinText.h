#pragma once

#include <string>

#include "toolkit/Format.h"

/// "2,500", and the inline coin.
inline std::string CoinText(double coins) {
    return Format::N0(coins) + "<sprite=0>";
}
