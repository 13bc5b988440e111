/*
 * Picks the winning positions of a hand whose category is already known. `GetWinningCards` counts
 * the wild cards, reduces the codes to ranks and sends the category to a finder for a pair, two
 * pairs or a set. The finders compare rank counts and leave the flags to `GetWinningCardArray`.
 * `wildCardAmount` is shared state: `FindTwoCards` and `FindOfAKind` read it, so it must belong to
 * the hand they are given.
 */
#include "rules/WinningHandCards.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using Marks = WinningHandCards::Marks;
using enum HandCombinations::Type;

constexpr Marks kNoCards{};
constexpr Marks kAllCards{true, true, true, true, true};

constexpr std::pair<HandCombinations::Type, cards::Rank> kLowestPairs[] = {
    {TensOrBetter, cards::Ten},
    {JacksOrBetter, cards::Jack},
    {KingsOrBetter, cards::King},
    {PairOfAces, cards::Ace},
};

/// The categories of four cards in which the fifth plays no part.
constexpr std::array kFoursOfAKind = {FourOfAKind,   FourAces,        FourAcesOr8s,     FourDeuces,
                                      FourJsQsKs,    FourSevens,      Four2s3s4s,       Four2sThru10s,
                                      Four5sThru10s, Four5sThruKings, FourDeucesThru10s};

std::optional<cards::Rank> LowestPairOf(HandCombinations::Type handType) {
    for (const auto& [category, rank] : kLowestPairs) {
        if (category == handType) return rank;
    }
    return std::nullopt;
}

}  // namespace

Marks WinningHandCards::GetWinningCards(Hand& hand, HandCombinations::Type handType) {
    // Must precede the conversion below, which carries the wild marker over unchanged so that no
    // wild card is counted under a rank.
    wildCardAmount = cards::MarkWilds(hand);
    Values values;
    std::ranges::transform(hand, values.begin(),
                           [](int code) { return cards::IsWild(code) ? code : cards::RankOf(code); });

    if (LowestPairOf(handType)) return FindTwoCards(values, handType);
    if (handType == TwoPair) return FindTwoPairs(values);
    if (handType == ThreeOfAKind) return FindOfAKind(values, 3);
    if (std::ranges::count(kFoursOfAKind, handType) > 0) return FindOfAKind(values, 4);
    // Any category not caught above, such as a flush or a full house, uses all five cards.
    return kAllCards;
}

Marks WinningHandCards::FindTwoCards(const Values& values, HandCombinations::Type handType) const {
    // Two wild cards are a pair by themselves, so no rank is looked for.
    if (wildCardAmount == 2) return GetWinningCardArray(values, cards::kWildMarker);
    const auto lowest = LowestPairOf(handType);
    if (!lowest) return kNoCards;
    for (int rank = *lowest; rank <= cards::Ace; ++rank) {
        // With jacks as the lowest and a hand of wild, 5, 8, Q, K, the jack reaches 0 + 1 and the
        // queen 1 + 1, so the queen and the wild card are marked.
        if (GetAmountOfCardsInHand(values, rank) + wildCardAmount == 2) return GetWinningCardArray(values, rank);
    }
    return kNoCards;
}

Marks WinningHandCards::FindTwoPairs(const Values& values) {
    std::optional<int> firstPair;
    for (const int value : values) {
        // Skips the first pair's second card; an empty `firstPair` equals no value. For 9, K, 9,
        // K, 4 the 9 is stored and the K completes the match.
        if (value == firstPair || GetAmountOfCardsInHand(values, value) != 2) continue;
        if (firstPair) return GetWinningCardArray(values, {*firstPair, value});
        firstPair = value;
    }
    return kNoCards;
}

Marks WinningHandCards::FindOfAKind(const Values& values, int size) const {
    if (wildCardAmount == size) return GetWinningCardArray(values, cards::kWildMarker);
    for (const int value : values) {
        // Wild markers are skipped because they would count twice: two of them would make 2 + 2 =
        // 4 without a natural card.
        if (value != cards::kWildMarker && GetAmountOfCardsInHand(values, value) + wildCardAmount == size) {
            return GetWinningCardArray(values, value);
        }
    }
    return kNoCards;
}

Marks WinningHandCards::GetWinningCardArray(const Values& values, int winningValue) {
    return GetWinningCardArray(values, std::initializer_list<int>{winningValue});
}

Marks WinningHandCards::GetWinningCardArray(const Values& values, std::initializer_list<int> winningValues) {
    Marks marks;
    std::ranges::transform(values, marks.begin(), [&](int value) {
        return value == cards::kWildMarker || std::ranges::count(winningValues, value) > 0;
    });
    return marks;
}

int WinningHandCards::GetAmountOfCardsInHand(const Values& values, int value) {
    return static_cast<int>(std::ranges::count(values, value));
}
