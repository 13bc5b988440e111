#pragma once

#include <string_view>

#include "rules/Cards.h"

/// Reads a hand such as "As Td 2c Wh Jk": rank and suit, with "W" for a wild deuce, "Jk" for the joker and "**" for
/// the wild marker.
inline Hand ParseHand(std::string_view text) {
    Hand hand;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const std::string_view card = text.substr(i * 3, 2);
        const int rank = static_cast<int>(std::string_view("23456789TJQKA").find(card[0]));
        const int suit = static_cast<int>(std::string_view("shdc").find(card[1]));
        hand[i] = card == "Jk" ? 56 : card == "**" ? 99 : card[0] == 'W' ? 52 + suit : suit * 13 + rank;
    }
    return hand;
}
