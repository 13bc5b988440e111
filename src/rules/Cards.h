#pragma once

#include <algorithm>
#include <array>
#include <vector>

/// Every card is one integer, its code: 0 to 51 are the natural cards (suit * 13 + rank), 52 to 55 the wild deuces in
/// the same order of suits, and 56 is the joker.
namespace cards {

enum Rank : int { Deuce, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
enum Suit : int { Spades, Hearts, Diamonds, Clubs };

inline constexpr int kHandSize = 5;
inline constexpr int kRankCount = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kNaturalCount = kRankCount * kSuitCount;
inline constexpr int kJoker = kNaturalCount + kSuitCount;
inline constexpr int kCodeCount = kJoker + 1;

/// Stands for a wild card where it no longer matters which one it is.
inline constexpr int kWildMarker = 99;

constexpr int Natural(int rank, int suit) {
    return suit * kRankCount + rank;
}

constexpr int WildDeuce(int suit) {
    return kNaturalCount + suit;
}

/// True for the wild deuces, the joker and the wild marker.
constexpr bool IsWild(int code) {
    return code >= kNaturalCount;
}

constexpr int RankOf(int naturalCode) {
    return naturalCode % kRankCount;
}

constexpr int SuitOf(int naturalCode) {
    return naturalCode / kRankCount;
}

/// Overwrites every wild code with the wild marker and returns how many there are.
constexpr int MarkWilds(auto& codes) {
    std::ranges::replace_if(codes, IsWild, kWildMarker);
    return static_cast<int>(std::ranges::count(codes, kWildMarker));
}

}  // namespace cards

/// Five card codes, left to right.
using Hand = std::array<int, cards::kHandSize>;

/// Card codes, the top card first.
using Deck = std::vector<int>;
