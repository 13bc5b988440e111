/*
 * Decides by brute force which category a hand can be made into. HandShape splits the hand into
 * natural ranks, a count of wild cards and a suited flag; CanMake counts the ranks, and Substitute
 * gives the wild cards ranks until Is accepts the result. BestRow stops at the first row that
 * fits, and since the categories overlap (a straight flush also passes as Straight), the rows must
 * run from best to worst.
 */
#include "rules/ReferenceClassifier.h"

#include <algorithm>
#include <stdexcept>

namespace {

using namespace cards;
using enum HandCombinations::Type;

/// How many cards of each rank a hand has once its wild cards are given ranks.
using Counts = std::array<int, kRankCount>;

// The count must match exactly: five nines are not a set of four. Both ends of the rank range are
// included.
bool HasSet(const Counts& counts, int size, int lowest = Deuce, int highest = Ace) {
    return std::find(counts.begin() + lowest, counts.begin() + highest + 1, size) != counts.begin() + highest + 1;
}

// Wraps below the deuce to the ace, so a top of Five checks 5, 4, 3, 2, A.
bool RunsUpTo(const Counts& counts, int top) {
    for (int i = 0; i < kHandSize; ++i) {
        if (counts[(top - i + kRankCount) % kRankCount] != 1) return false;
    }
    return true;
}

bool IsRun(const Counts& counts) {
    // A lower top would wrap too far: Four would accept 4, 3, 2, A, K.
    for (int top = Five; top <= Ace; ++top) {
        if (RunsUpTo(counts, top)) return true;
    }
    return false;
}

bool Is(HandCombinations::Type category, const Counts& c, const HandShape& hand) {
    const bool royal = hand.suited && RunsUpTo(c, Ace);
    switch (category) {
    case RoyalFlush: return royal;
    case NaturalRoyalFlush: return royal && hand.wilds == 0;
    case WildRoyalFlush:
    case RoyalFlushWithJoker: return royal && hand.wilds > 0;
    // The ranks leave out wild cards, so this needs five natural cards in ascending order.
    case SequentialRoyalFlush: return royal && hand.ranks == std::vector<int>{Ten, Jack, Queen, King, Ace};
    case StraightFlush: return hand.suited && IsRun(c);
    case FourDeucesWithJoker: return hand.wilds == 5;
    case FourDeucesWithAce: return hand.wilds >= 4 && c[Ace] == 5;
    case FourDeuces: return hand.wilds >= 4;
    case FiveOfAKind: return HasSet(c, 5);
    case FiveOfAKindWith1Deuce: return HasSet(c, 5) && hand.wilds == 1;
    case FiveAces: return c[Ace] == 5;
    case Five3s4s5s: return HasSet(c, 5, Three, Five);
    case Five6sThruKings: return HasSet(c, 5, Six, King);
    case FourOfAKind: return HasSet(c, 4);
    case FourAces: return c[Ace] == 4;
    case FourAcesWithAny234: return c[Ace] == 4 && HasSet(c, 1, Deuce, Four);
    case FourAcesWithJQK: return c[Ace] == 4 && HasSet(c, 1, Jack, King);
    case Four2s3s4s: return HasSet(c, 4, Deuce, Four);
    // With four cards of one rank from 2 to 4, a fifth outside 5 to K must be an ace or another 2,
    // 3 or 4.
    case Four2s3s4sWithAce234: return HasSet(c, 4, Deuce, Four) && !HasSet(c, 1, Five, King);
    case Four5sThruKings: return HasSet(c, 4, Five, King);
    case Four5sThruKingsPlusAce: return HasSet(c, 4, Five, King) && c[Ace] == 1;
    case FourJsQsKs: return HasSet(c, 4, Jack, King);
    case FourJQKWithJQKA: return HasSet(c, 4, Jack, King) && HasSet(c, 1, Jack, Ace);
    case Four2sThru10s:
    case FourDeucesThru10s: return HasSet(c, 4, Deuce, Ten);
    case FullHouse: return HasSet(c, 3) && HasSet(c, 2);
    case Flush: return hand.suited;
    case Straight: return IsRun(c);
    case ThreeOfAKind: return HasSet(c, 3);
    case TwoPair: return std::ranges::count(c, 2) == 2;
    case KingsOrBetter: return HasSet(c, 2, King);
    case JacksOrBetter: return HasSet(c, 2, Jack);
    case TensOrBetter: return HasSet(c, 2, Ten);
    default: throw std::logic_error("No variant pays this category.");
    }
}

// Ranks are handed out in non-descending order, so two wild cards take at most 91 combinations
// instead of 169. The counts come by value, which keeps a success deep down from altering the
// caller's.
bool Substitute(HandCombinations::Type category, Counts counts, const HandShape& hand, int wilds, int lowest) {
    if (wilds == 0) return Is(category, counts, hand);
    for (int rank = lowest; rank <= Ace; ++rank) {
        ++counts[rank];
        if (Substitute(category, counts, hand, wilds - 1, rank)) return true;
        --counts[rank];
    }
    return false;
}

}  // namespace

HandShape::HandShape(const Hand& hand) {
    int suit = -1;
    for (const int code : hand) {
        if (code > 51) {
            ++wilds;
            continue;
        }
        // Wild cards fit any suit and are skipped above, so a hand with at most one natural card
        // stays suited.
        if (!ranks.empty() && code / 13 != suit) suited = false;
        suit = code / 13;
        ranks.push_back(code % 13);
    }
}

int HandShape::Count(int rank) const {
    return static_cast<int>(std::ranges::count(ranks, rank));
}

bool CanMake(const HandShape& shape, HandCombinations::Type category) {
    Counts counts{};
    for (const int rank : shape.ranks) ++counts[rank];
    return Substitute(category, counts, shape, shape.wilds, Deuce);
}

HandCombinations::Type BestRow(const HandShape& shape, const PaytableRows& rows) {
    for (const PaytableRow& row : rows) {
        if (CanMake(shape, row.type)) return row.type;
    }
    return None;
}
