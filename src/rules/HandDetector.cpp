/*
 * Sorts a five-card hand into the first matching category of a poker variant. Read boils the cards
 * down to sets of ranks, one bit a rank, grouped by how often the rank occurs, plus a set of suits
 * and a count of wild cards; the tests combine these and so speak of the hand read last.
 * DetectHand then runs the variant's list through FirstOf, where the first test that passes
 * decides. The tests overlap on purpose, so the order within a list is part of the rules. A new
 * category needs a row in kTests, and a new variant a place in kPriorityLists that equals its enum
 * value.
 */
#include "rules/HandDetector.h"

#include <algorithm>
#include <utility>

namespace {

using Type = HandCombinations::Type;
using enum HandCombinations::Type;
using namespace cards;

constexpr unsigned Only(int rank) {
    return 1u << rank;
}

// Both ends are included. Through(Deuce, Four) is 8 - 1 = 7, the bits 0 to 2.
constexpr unsigned Through(int lowest, int highest) {
    return Only(highest + 1) - Only(lowest);
}

// Taking away one clears the lowest set bit, so something is left only if there were two or more:
// 0b110 leaves 0b100. An empty set gives false.
constexpr bool Several(unsigned bits) {
    return (bits & (bits - 1)) != 0;
}

/// A card's bit in a set of ranks and in a set of suits. A wild card has neither.
struct CardBits {
    unsigned rank = 0;
    unsigned suit = 0;
};

/// By code; the last entry serves every wild card.
constexpr auto kCardBits = [] {
    std::array<CardBits, kNaturalCount + 1> bits{};
    for (int code = 0; code < kNaturalCount; ++code) bits[code] = {Only(RankOf(code)), Only(SuitOf(code))};
    return bits;
}();

using Test = bool (HandDetector::*)() const;

// FirstOf looks a category up here, and a listed category without a row does not compile.
// FourDeucesWithJoker has none because PTDeucesAndJokerPoker tests for it directly.
constexpr std::pair<Type, Test> kTests[] = {
    {RoyalFlush, &HandDetector::IsRoyalFlush},
    {NaturalRoyalFlush, &HandDetector::IsNaturalRoyalFlush},
    {WildRoyalFlush, &HandDetector::IsWildRoyalFlush},
    {RoyalFlushWithJoker, &HandDetector::IsRoyalFlushWithJoker},
    {SequentialRoyalFlush, &HandDetector::IsSequentialRoyalFlush},
    {StraightFlush, &HandDetector::IsStraightFlush},
    {FiveOfAKind, &HandDetector::Is5OfAKind},
    {FiveOfAKindWith1Deuce, &HandDetector::Is5OfAKindWith1Deuce},
    {FiveAces, &HandDetector::Is5Aces},
    {Five3s4s5s, &HandDetector::Is53s4s5s},
    {Five6sThruKings, &HandDetector::Is56sThrueKings},
    {FourDeuces, &HandDetector::Is4Deuces},
    {FourDeucesWithAce, &HandDetector::Is4DeucesWithAce},
    {FourOfAKind, &HandDetector::Is4OfAKind},
    {FourAces, &HandDetector::Is4Aces},
    {FourAcesWithAny234, &HandDetector::Is4AcesWithAny234},
    {FourAcesWithJQK, &HandDetector::Is4AcesWithAnyJQK},
    {Four2s3s4s, &HandDetector::Is42s3s4s},
    {Four2s3s4sWithAce234, &HandDetector::Is42s3s4sWithAce234},
    {Four5sThruKings, &HandDetector::Is45sThruKings},
    {Four5sThruKingsPlusAce, &HandDetector::Is45sThruKingsPlusAce},
    {FourJsQsKs, &HandDetector::is4JsQsKs},
    {FourJQKWithJQKA, &HandDetector::Is4JsQsKsWithAceKQJ},
    {Four2sThru10s, &HandDetector::Is42sThru10s},
    {FourDeucesThru10s, &HandDetector::Is4DeucesThru10s},
    {FullHouse, &HandDetector::IsFullHouse},
    {Flush, &HandDetector::IsFlush},
    {Straight, &HandDetector::IsStraight},
    {ThreeOfAKind, &HandDetector::IsThreeOfAKind},
    {TwoPair, &HandDetector::IsTwoPair},
    {KingsOrBetter, &HandDetector::IsKingsOrBetter},
    {JacksOrBetter, &HandDetector::IsJacksOrBetter},
    {TensOrBetter, &HandDetector::IsTensOrBetter},
};

/// Runs a priority list. The tests are looked up while compiling, so each list becomes one straight run of bit tests.
template <Type category, Type... rest>
[[gnu::flatten]] Type FirstOf(const HandDetector& hand) {
    constexpr Test test = std::ranges::find(kTests, category, &std::pair<Type, Test>::first)->second;
    if ((hand.*test)()) return category;
    if constexpr (sizeof...(rest) > 0) return FirstOf<rest...>(hand);
    return None;
}

/// By variant value. `SuperAcesBonusPoker`, the last variant, has no list.
constexpr std::array kPriorityLists = {
    &HandDetector::PTDoubleDoubleBonusPoker,
    &HandDetector::PTDeucesWild,
    &HandDetector::PTJacksOrBetter,
    &HandDetector::PTBonusDeucesWild,
    &HandDetector::PTBonusPoker,
    &HandDetector::PTTripleDoubleBonusPoker,
    &HandDetector::PTSuperDoubleDoubleBonusPoker,
    &HandDetector::PTDeucesAndJokerPoker,
    &HandDetector::PTDoubleBonusDeucesWild,
    &HandDetector::PTTripleDoubleDrawPoker,
    &HandDetector::PTDoubleBonusPoker,
    &HandDetector::PTTensOrBetter,
    &HandDetector::PTJokerPoker,
    &HandDetector::PTSuperBonusDeucesWild,
    &HandDetector::PTDoubleDoubleDrawPoker,
    &HandDetector::PTDoubleDoubleBonusPokerPlus,
    &HandDetector::PTBonusPokerDeluxe,
    &HandDetector::PTDoubleJackpotPoker,
    &HandDetector::PTTripleDeucesWild,
    &HandDetector::PTDoubleDoubleAcesAndFaces,
    &HandDetector::PTAcesAndFaces,
    &HandDetector::PTWhiteHotAces,
};

/// The markers sort after every natural code and rank, so the naturals are all that comes before the first one.
std::vector<int> WithoutMarkers(const Hand& sorted) {
    return {sorted.begin(), std::ranges::find(sorted, kWildMarker)};
}

}  // namespace

// The cast to an unsigned type turns a negative variant into a huge index, so it fails the same
// range check as one past the end and yields None.
Type HandDetector::DetectHand(const Hand& inputHand, Paytables::PaytableType paytableType) {
    Read(inputHand);
    const auto list = static_cast<std::size_t>(paytableType);
    return list < kPriorityLists.size() ? (this->*kPriorityLists[list])() : None;
}

// Works on a copy and keeps the order of the cards. Of the detector's state only the wild count
// changes; the rank and suit sets stay those of the last Read.
Hand HandDetector::SortOutWildCards(Hand hand) {
    currNumberOfWildcards = MarkWilds(hand);
    return hand;
}

// Compares plain numbers, so the value must be of the same sort as the span's: a rank for a hand
// of ranks, a code for a hand of codes.
int HandDetector::GetNumberOfCardsByValue(int value, std::span<const int> hand) {
    return static_cast<int>(std::ranges::count(hand, value));
}

// Sorts by code, which means by suit and then by rank, with the markers last: {56, 13, 12, 52, 0}
// becomes {0, 12, 13, 99, 99}.
Hand HandDetector::orderedHand() const {
    Hand ordered = rawHand_;
    MarkWilds(ordered);
    std::ranges::sort(ordered);
    return ordered;
}

Hand HandDetector::valueHand() const {
    Hand values = orderedHand();
    // The marker must not go through RankOf, since 99 % 13 is 8 and would pass for a ten.
    for (int& code : values) code = IsWild(code) ? kWildMarker : RankOf(code);
    // Order by code is not order by rank: the ace of spades (12) comes before the deuce of hearts
    // (13), but their ranks are 12 and 0.
    std::ranges::sort(values);
    return values;
}

std::vector<int> HandDetector::orderedHandNoDeuces() const {
    return WithoutMarkers(orderedHand());
}

std::vector<int> HandDetector::valueHandNoDeuces() const {
    return WithoutMarkers(valueHand());
}

void HandDetector::Read(const Hand& hand) {
    Ranks once = 0, twice = 0, thrice = 0, fourTimes = 0, fiveTimes = 0;
    unsigned suits = 0;
    int wilds = 0;
#pragma GCC unroll 5
    for (const int code : hand) {
        // Every code from 52 up, the marker included, lands on the last entry, whose empty bits
        // leave all the sets below as they were.
        const CardBits card = kCardBits[std::min<unsigned>(code, kNaturalCount)];
        // The highest count goes first, so that each line sees the set as it was before this card.
        // In the opposite order a single card would climb through all five sets at once. With two
        // sevens, the first enters once and the second moves the rank on to twice.
        fiveTimes |= fourTimes & card.rank;
        fourTimes |= thrice & card.rank;
        thrice |= twice & card.rank;
        twice |= once & card.rank;
        once |= card.rank;
        suits |= card.suit;
        wilds += IsWild(code);
    }
    rawHand_ = hand;
    // Indexed by count. Every rank occurs at least 0 times and none occurs 6 times, and these two
    // outer entries let AtLeast and Exactly do without special cases. The sets are nested: a rank
    // held three times is also in the entries for one and two.
    ranksByCount_ = {Through(Deuce, Ace), once, twice, thrice, fourTimes, fiveTimes, 0};
    suits_ = suits;
    currNumberOfWildcards = wilds;
}

// A count of zero or less gives all ranks, which is what AtLeastWithWilds needs when the wild
// cards alone are enough.
HandDetector::Ranks HandDetector::AtLeast(int count) const {
    return ranksByCount_[std::clamp(count, 0, kHandSize + 1)];
}

// With Exactly(5) the entry for 6 is empty and takes nothing away. A negative count gives the
// empty set, because all ranks are then taken from all ranks.
HandDetector::Ranks HandDetector::Exactly(int count) const {
    return AtLeast(count) & ~AtLeast(count + 1);
}

// Spends all wild cards on one rank: with two of them, three of a kind needs a rank that occurs
// once, so this asks for AtLeast(1).
HandDetector::Ranks HandDetector::AtLeastWithWilds(int count) const {
    return AtLeast(count - currNumberOfWildcards);
}

HandDetector::Ranks HandDetector::ExactlyWithWilds(int count) const {
    return Exactly(count - currNumberOfWildcards);
}

// A hand of wild cards alone has no ranks and passes for any set; HasOneSuit accepts it in the
// same way.
bool HandDetector::HasOnly(Ranks ranks) const {
    return (AtLeast(1) & ~ranks) == 0;
}

bool HandDetector::HasOneSuit() const {
    return !Several(suits_);
}

// Wild cards fill whatever ranks are missing, so ten, queen and ace of one suit with two wilds
// pass. Without wilds, five different ranks from ten to ace are needed, hence the ban on pairs.
bool HandDetector::IsRoyalFlush() const {
    return HasOneSuit() && HasOnly(Through(Ten, Ace)) && (currNumberOfWildcards > 0 || !AtLeast(2));
}

bool HandDetector::IsNaturalRoyalFlush() const {
    return IsRoyalFlush() && currNumberOfWildcards == 0;
}

bool HandDetector::IsWildRoyalFlush() const {
    return IsRoyalFlush() && currNumberOfWildcards > 0;
}

bool HandDetector::IsSequentialRoyalFlush() const {
    // In one suit the codes rise with the rank, so this means ten to ace from left to right. The
    // reverse order does not count.
    return IsNaturalRoyalFlush() && std::ranges::is_sorted(rawHand_);
}

// Holds when the natural cards are all sixes or lower. An ace rules it out, even in a straight
// from ace to five.
bool HandDetector::IsLoRoyalFlush() const {
    return IsStraightFlush() && !(AtLeast(1) & Through(Seven, Ace));
}

bool HandDetector::IsStraightFlush() const {
    return IsFlush() && IsStraight();
}

bool HandDetector::IsFlush() const {
    // From four wild cards on, a hand is left to the tests for deuces and five of a kind.
    return HasOneSuit() && currNumberOfWildcards < 4;
}

bool HandDetector::IsStraight() const {
    // Isolates the lowest rank's bit; the next line spans five ranks from there. For six, eight,
    // nine and two wilds that is 16, then 512 - 16 = 496, the ranks six to ten. Without a pair,
    // the wilds exactly fill the gaps. Above a jack the span runs past the ace, which does no
    // harm, as the wilds can then stand below.
    const Ranks lowest = AtLeast(1) & -AtLeast(1);
    const Ranks fiveFromLowest = (lowest << kHandSize) - lowest;
    return (HasOnly(fiveFromLowest) && !AtLeast(2)) || IsLowAceStraight();
}

// The ace has the highest bit, so the span in IsStraight cannot join it to the deuce; ace to five
// needs this test of its own.
bool HandDetector::IsLowAceStraight() const {
    return HasOnly(Only(Ace) | Through(Deuce, Five)) && !AtLeast(2);
}

bool HandDetector::Is5OfAKind() const {
    return AtLeastWithWilds(5) && currNumberOfWildcards > 0;
}

// Four natural cards of one rank and a single wild card, which may be any wild.
bool HandDetector::Is5OfAKindWith1Deuce() const {
    return AtLeast(4) && currNumberOfWildcards == 1;
}

bool HandDetector::Is5Aces() const {
    return AtLeastWithWilds(5) & Only(Ace);
}

bool HandDetector::Is53s4s5s() const {
    return AtLeastWithWilds(5) & Through(Three, Five);
}

bool HandDetector::Is56sThrueKings() const {
    return AtLeastWithWilds(5) & Through(Six, King);
}

// Includes five wild cards, unlike IsFourDeuces, so a list that pays for the fifth must test for
// it earlier.
bool HandDetector::Is4Deuces() const {
    return currNumberOfWildcards >= 4;
}

bool HandDetector::IsFourDeuces() const {
    return currNumberOfWildcards == 4;
}

bool HandDetector::Is4DeucesWithAce() const {
    return Is4Deuces() && Is5Aces();
}

bool HandDetector::IsFourDeucesWithAce() const {
    return IsFourDeuces() && Is5Aces();
}

bool HandDetector::Is4DeucesWithJoker() const {
    // A deck holds four wild deuces and one joker, so five wild cards can only be all of them.
    return currNumberOfWildcards == 5;
}

bool HandDetector::Is4OfAKind() const {
    // Five of a kind passes too, so lists that tell the two apart must ask for it first.
    return AtLeastWithWilds(4) && currNumberOfWildcards < 4;
}

bool HandDetector::Is4Aces() const {
    return AtLeast(4) & Only(Ace);
}

bool HandDetector::Is4AcesWithAny234() const {
    // The fifth card is the one rank that occurs once. If it is wild, that set is empty and the
    // test fails.
    return Is4Aces() && (Exactly(1) & Through(Deuce, Four));
}

bool HandDetector::Is4AcesWithAnyJQK() const {
    return Is4Aces() && (Exactly(1) & Through(Jack, King));
}

bool HandDetector::Is4AcesOr8s() const {
    return AtLeast(4) & (Only(Ace) | Only(Eight));
}

bool HandDetector::Is42s3s4s() const {
    return AtLeast(4) & Through(Deuce, Four);
}

bool HandDetector::Is42s3s4sWithAce234() const {
    // The four equal cards are not in Exactly(1), so four threes need an ace, a deuce or a four
    // beside them.
    return Is42s3s4s() && (Exactly(1) & (Only(Ace) | Through(Deuce, Four)));
}

bool HandDetector::Is45sThruKings() const {
    return Exactly(4) & Through(Five, King);
}

bool HandDetector::Is45sThruKingsPlusAce() const {
    return Is45sThruKings() && (AtLeast(1) & Only(Ace));
}

bool HandDetector::is4JsQsKs() const {
    return AtLeast(4) & Through(Jack, King);
}

bool HandDetector::Is4JsQsKsWithAceKQJ() const {
    return is4JsQsKs() && (Exactly(1) & Through(Jack, Ace));
}

bool HandDetector::Is42sThru10s() const {
    return ExactlyWithWilds(4) & Through(Deuce, Ten);
}

bool HandDetector::Is45sThru10s() const {
    return ExactlyWithWilds(4) & Through(Five, Ten);
}

bool HandDetector::Is4Sevens() const {
    return AtLeastWithWilds(4) & Only(Seven);
}

bool HandDetector::IsFullHouse() const {
    // Two ranks must be paired already. Without wilds one of them has to be a triple; with one
    // wild, two pairs are enough. A pair, a single card and two wilds fail here, but they already
    // make four of a kind.
    return (Several(AtLeast(2)) && AtLeastWithWilds(3)) || currNumberOfWildcards == 5;
}

bool HandDetector::IsThreeOfAKind() const {
    return AtLeastWithWilds(3) && currNumberOfWildcards < 3;
}

bool HandDetector::Is35sThruKingsPlusAce() const {
    return (Exactly(3) & Through(Five, King)) && (AtLeast(1) & Only(Ace));
}

bool HandDetector::IsTwoPair() const {
    // Here wild cards pair only with each other, and four of a kind is two pairs.
    const int naturalPairs = (AtLeast(2) != 0) + Several(AtLeast(2)) + (AtLeast(4) != 0);
    // Kings and fives give 1 + 1 + 0, four sevens 1 + 0 + 1, and one pair with two wilds 1 + 1;
    // all reach two. A pair with one wild stays at one.
    return naturalPairs + currNumberOfWildcards / 2 >= 2;
}

bool HandDetector::IsPairOfAces() const {
    return AtLeastWithWilds(2) & Only(Ace);
}

// Wild cards help here, so a single king with the joker is enough. The tests for jacks and tens
// count natural pairs only.
bool HandDetector::IsKingsOrBetter() const {
    return AtLeastWithWilds(2) & Through(King, Ace);
}

bool HandDetector::IsJacksOrBetter() const {
    return AtLeast(2) & Through(Jack, Ace);
}

bool HandDetector::IsTensOrBetter() const {
    return AtLeast(2) & Through(Ten, Ace);
}

// Goes from the rarest category down, because a stronger hand often passes weaker tests: a full
// house is also three of a kind and two pair.
Type HandDetector::PTJacksOrBetter() const {
    return FirstOf<RoyalFlush, StraightFlush, FourOfAKind, FullHouse, Flush, Straight, ThreeOfAKind, TwoPair,
                   JacksOrBetter>(*this);
}

Type HandDetector::PTBonusPokerDeluxe() const {
    return PTJacksOrBetter();
}

Type HandDetector::PTTensOrBetter() const {
    return FirstOf<RoyalFlush, StraightFlush, FourOfAKind, FullHouse, Flush, Straight, ThreeOfAKind, TwoPair,
                   TensOrBetter>(*this);
}

// Aces, deuces to fours and fives to kings together cover every natural four of a kind, so no
// general test follows them.
Type HandDetector::PTBonusPoker() const {
    return FirstOf<RoyalFlush, StraightFlush, FourAces, Four2s3s4s, Four5sThruKings, FullHouse, Flush, Straight,
                   ThreeOfAKind, TwoPair, JacksOrBetter>(*this);
}

Type HandDetector::PTDoubleBonusPoker() const {
    return PTBonusPoker();
}

Type HandDetector::PTWhiteHotAces() const {
    return PTBonusPoker();
}

// Each category with a particular fifth card stands before its plain form. The other way round,
// FourAces would catch the hand and FourAcesWithAny234 would never be reached.
Type HandDetector::PTDoubleDoubleBonusPoker() const {
    return FirstOf<RoyalFlush, StraightFlush, FourAcesWithAny234, Four2s3s4sWithAce234, FourAces, Four2s3s4s,
                   Four5sThruKings, FullHouse, Flush, Straight, ThreeOfAKind, TwoPair, JacksOrBetter>(*this);
}

Type HandDetector::PTTripleDoubleBonusPoker() const {
    return PTDoubleDoubleBonusPoker();
}

Type HandDetector::PTTripleDoubleDrawPoker() const {
    return PTDoubleDoubleBonusPoker();
}

Type HandDetector::PTDoubleDoubleDrawPoker() const {
    return PTDoubleDoubleBonusPoker();
}

Type HandDetector::PTDoubleDoubleBonusPokerPlus() const {
    return FirstOf<RoyalFlush, StraightFlush, FourAcesWithAny234, FourAces, Four2s3s4sWithAce234, Four2s3s4s,
                   Four5sThruKingsPlusAce, Four5sThruKings, FullHouse, Flush, Straight, ThreeOfAKind, TwoPair,
                   JacksOrBetter>(*this);
}

// Has no plain category for jacks, queens and kings: four jacks with a five fail FourJQKWithJQKA
// and end up in Four5sThruKings.
Type HandDetector::PTSuperDoubleDoubleBonusPoker() const {
    return FirstOf<RoyalFlush, StraightFlush, FourAcesWithAny234, FourAcesWithJQK, Four2s3s4sWithAce234,
                   FourJQKWithJQKA, FourAces, Four2s3s4s, Four5sThruKings, FullHouse, Flush, Straight, ThreeOfAKind,
                   TwoPair, JacksOrBetter>(*this);
}

Type HandDetector::PTDoubleJackpotPoker() const {
    return FirstOf<RoyalFlush, StraightFlush, FourAcesWithJQK, FourAces, FourJQKWithJQKA, FourJsQsKs, FourDeucesThru10s,
                   FullHouse, Flush, Straight, ThreeOfAKind, TwoPair, JacksOrBetter>(*this);
}

Type HandDetector::PTDoubleDoubleAcesAndFaces() const {
    return FirstOf<RoyalFlush, StraightFlush, FourAcesWithJQK, FourJQKWithJQKA, FourAces, FourJsQsKs, Four2sThru10s,
                   FullHouse, Flush, Straight, ThreeOfAKind, TwoPair, JacksOrBetter>(*this);
}

Type HandDetector::PTAcesAndFaces() const {
    return FirstOf<RoyalFlush, StraightFlush, FourAces, FourJsQsKs, Four2sThru10s, FullHouse, Flush, Straight,
                   ThreeOfAKind, TwoPair, JacksOrBetter>(*this);
}

// FourDeuces must precede WildRoyalFlush and FiveOfAKind. Four wilds and a king pass all three
// tests, since one card is always of one suit and the wilds supply the rest.
Type HandDetector::PTDeucesWild() const {
    return FirstOf<NaturalRoyalFlush, FourDeuces, WildRoyalFlush, FiveOfAKind, StraightFlush, FourOfAKind, FullHouse,
                   Flush, Straight, ThreeOfAKind>(*this);
}

Type HandDetector::PTTripleDeucesWild() const {
    return PTDeucesWild();
}

Type HandDetector::PTDeucesAndJokerPoker() const {
    // Has to come first, as Is4Deuces also accepts five wild cards and would report plain
    // FourDeuces.
    return Is4DeucesWithJoker() ? FourDeucesWithJoker : PTDeucesWild();
}

Type HandDetector::PTBonusDeucesWild() const {
    return FirstOf<NaturalRoyalFlush, FourDeucesWithAce, FourDeuces, WildRoyalFlush, FiveAces, Five3s4s5s,
                   Five6sThruKings, StraightFlush, FourOfAKind, FullHouse, Flush, Straight, ThreeOfAKind>(*this);
}

Type HandDetector::PTDoubleBonusDeucesWild() const {
    return PTBonusDeucesWild();
}

// FiveOfAKindWith1Deuce is a special case of FiveOfAKind and therefore stands before it.
Type HandDetector::PTSuperBonusDeucesWild() const {
    return FirstOf<NaturalRoyalFlush, FourDeucesWithAce, FourDeuces, FiveOfAKindWith1Deuce, WildRoyalFlush, FiveOfAKind,
                   StraightFlush, FourOfAKind, FullHouse, Flush, Straight, ThreeOfAKind>(*this);
}

// A sequential royal flush is also a natural one, so it is asked for first.
Type HandDetector::PTJokerPoker() const {
    return FirstOf<SequentialRoyalFlush, NaturalRoyalFlush, FiveOfAKind, RoyalFlushWithJoker, StraightFlush,
                   FourOfAKind, FullHouse, Flush, Straight, ThreeOfAKind, TwoPair, KingsOrBetter>(*this);
}

// Differs from PTBonusDeucesWild only in the place of WildRoyalFlush. With four wilds already
// dealt with, five of a kind holds two natural cards of one rank in different suits, so no hand of
// distinct cards fits both.
Type HandDetector::PTDeucesWildBonusPoker() const {
    return FirstOf<NaturalRoyalFlush, FourDeucesWithAce, FourDeuces, FiveAces, Five3s4s5s, Five6sThruKings,
                   WildRoyalFlush, StraightFlush, FourOfAKind, FullHouse, Flush, Straight, ThreeOfAKind>(*this);
}
