/*
 * Checks HandDetector against known counts of winning hands, against a reference that judges a
 * hand by its shape, and on chosen hands where order, wild cards or an earlier hand could mislead
 * it. DetectHand loads a hand into the detector, and the views and single tests read that state,
 * so it has to come first even where its result is dropped. ForEachHand walks whole decks, and
 * ShapeKey groups hands that should be judged alike.
 */
#include "rules/HandDetector.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <unordered_map>

#include <gtest/gtest.h>

#include "rules/HandText.h"
#include "rules/ReferenceClassifier.h"

namespace {

using namespace cards;
using Type = HandCombinations::Type;
using Variant = Paytables::PaytableType;
using testing::PrintToString;

Paytables Filled() {
    Paytables set;
    set.Int();
    return set;
}

// Each index starts past the one before it, so every choice of five positions comes up once, in
// the deck's order: 2,598,960 hands for 52 cards, and none for fewer than five.
void ForEachHand(const Deck& deck, auto visit) {
    const std::size_t n = deck.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c)
                for (std::size_t d = c + 1; d < n; ++d) {
                    for (std::size_t e = d + 1; e < n; ++e) visit(Hand{deck[a], deck[b], deck[c], deck[d], deck[e]});
                }
}

/// Equal for hands that differ only in their order and in suits that make no flush.
std::uint64_t ShapeKey(const Hand& hand) {
    // Each rank has three bits, enough for its four cards without a carry into the next rank. Wild
    // cards need no bits: their number is five minus the cards counted.
    std::uint64_t counts = 0;
    unsigned suits = 0;
    for (const int code : hand) {
        if (IsWild(code)) continue;
        counts += std::uint64_t{1} << 3 * RankOf(code);
        suits |= 1u << SuitOf(code);
    }
    // `suits & (suits - 1)` removes the lowest bit, so zero means at most one suit: 0001 & 0000 is
    // 0, but 0101 & 0100 is 0100. Five wild cards count as suited.
    return counts * 2 + ((suits & (suits - 1)) == 0);
}

std::vector<Hand> AllOrders(Hand hand) {
    std::vector<Hand> orders;
    // next_permutation ends after the largest order, so an unsorted start would lose some. Five
    // different codes give 120 orders, the sorted one first; equal codes give fewer.
    std::ranges::sort(hand);
    do orders.push_back(hand);
    while (std::ranges::next_permutation(hand).found);
    return orders;
}

/// One hand of each shape, with 0 to 5 wild cards.
std::vector<Hand> HandsOfEveryShape() {
    Deck deck(kCodeCount);
    std::iota(deck.begin(), deck.end(), 0);
    std::unordered_map<std::uint64_t, Hand> byShape;
    // Keeps the first hand of a shape and drops the others.
    ForEachHand(deck, [&](const Hand& hand) { byShape.try_emplace(ShapeKey(hand), hand); });
    std::vector<Hand> hands;
    for (const auto& [key, hand] : byShape) hands.push_back(hand);
    return hands;
}

TEST(HandDetector, CountsTheKnownFrequencies) {
    using enum Type;
    const std::map<Variant, std::map<Type, int>> known = {
        {Variant::JacksOrBetter,
         {{RoyalFlush, 4},
          {StraightFlush, 36},
          {FourOfAKind, 624},
          {FullHouse, 3'744},
          {Flush, 5'108},
          {Straight, 10'200},
          {ThreeOfAKind, 54'912},
          {TwoPair, 123'552},
          {JacksOrBetter, 337'920}}},
        {Variant::DeucesWild,
         {{NaturalRoyalFlush, 4},
          {FourDeuces, 48},
          {WildRoyalFlush, 480},
          {FiveOfAKind, 624},
          {StraightFlush, 2'068},
          {FourOfAKind, 31'552},
          {FullHouse, 12'672},
          {Flush, 14'472},
          {Straight, 62'232},
          {ThreeOfAKind, 355'080}}},
    };
    const Paytables set = Filled();
    HandDetector detector;
    for (const auto& [variant, frequencies] : known) {
        std::map<Type, int> counted;
        ForEachHand(set.deckDictionary.at(variant), [&, variant = variant](const Hand& hand) {
            // Losing hands are left out, but a winning category that is not among the known ones
            // still fails the comparison. For JacksOrBetter the wins add up to 536,100 of
            // 2,598,960 hands.
            if (const Type type = detector.DetectHand(hand, variant); type != None) ++counted[type];
        });
        EXPECT_EQ(counted, frequencies) << Paytables::ValueName(variant);
    }
}

// The reference takes its priorities from the paytable, so this also shows that every win has a row and that every
// row can be won. Each hand comes in a random order, except that a royal flush in sequence has a test of its own.
TEST(HandDetector, AgreesWithTheReferenceOnEveryHandOfEveryVariant) {
    const Paytables set = Filled();
    // Variants with equal decks share one walk through the hands and one set of expected results.
    std::map<Deck, std::vector<Variant>> variantsByDeck;
    for (const auto& [variant, deck] : set.deckDictionary) {
        if (variant != Variant::SuperAcesBonusPoker) variantsByDeck[deck].push_back(variant);
    }
    const std::vector<Hand> orders = AllOrders({0, 1, 2, 3, 4});
    std::minstd_rand random;
    HandDetector detector;
    std::map<Variant, std::set<Type>> won;

    for (const auto& entry : variantsByDeck) {
        const std::vector<Variant>& variants = entry.second;
        std::unordered_map<std::uint64_t, std::vector<Type>> expectedByShape;
        ForEachHand(entry.first, [&](const Hand& sorted) {
            // Index 0 would keep the deck's order, in which a royal flush could be in sequence, so
            // the draw is from 1 to 119. The generator has its default seed, so every run gets the
            // same orders.
            const Hand& order = orders[1 + random() % (orders.size() - 1)];
            Hand hand;
            std::ranges::transform(order, hand.begin(), [&](int position) { return sorted[position]; });

            std::vector<Type>& expected = expectedByShape[ShapeKey(hand)];
            for (std::size_t i = 0; i < variants.size(); ++i) {
                // The first hand of a shape fills the list in the order of `variants`, and later
                // hands find it complete, so BestRow runs once for each shape and variant. This
                // works only while the category depends on the shape alone, and a sequence does
                // not.
                if (i == expected.size()) {
                    expected.push_back(BestRow(HandShape(hand), set.paytablesDictionary.at(variants[i])));
                    won[variants[i]].insert(expected[i]);
                }
                const Type detected = detector.DetectHand(hand, variants[i]);
                // Reports the first mismatch alone, as a faulty rule could miss on very many
                // hands.
                if (detected != expected[i] && !HasFailure()) {
                    ADD_FAILURE() << Paytables::ValueName(variants[i]) << PrintToString(hand) << " gave category "
                                  << static_cast<int>(detected) << ", not " << static_cast<int>(expected[i]);
                }
            }
        });
    }
    for (const auto& [variant, types] : won) {
        for (const PaytableRow& row : set.paytablesDictionary.at(variant)) {
            EXPECT_TRUE(types.contains(row.type) || row.type == Type::SequentialRoyalFlush)
                << Paytables::ValueName(variant) << " never pays " << row.name;
        }
    }
}

TEST(HandDetector, OrderMattersOnlyToASequentialRoyalFlush) {
    HandDetector detector;
    for (const char* text : {"Ts Js Qs Ks As", "Th Jh Qh Kh Ah", "Td Jd Qd Kd Ad", "Tc Jc Qc Kc Ac"}) {
        // Of the 120 orders in each suit, one must be sequential and the other 119 natural.
        for (const Hand& hand : AllOrders(ParseHand(text))) {
            EXPECT_EQ(detector.DetectHand(hand, Variant::JokerPoker),
                      hand == ParseHand(text) ? Type::SequentialRoyalFlush : Type::NaturalRoyalFlush);
        }
    }
    // The marker's code is a ten's, modulo 13.
    for (const char* text : {"** Js Qs Ks As", "Ts Js Qs Ks Jk"}) {
        // A wild card in the place of the ten or the ace must not complete a sequence, even when
        // it stands in the right position.
        for (const Hand& hand : AllOrders(ParseHand(text))) {
            EXPECT_EQ(detector.DetectHand(hand, Variant::JokerPoker), Type::RoyalFlushWithJoker);
        }
    }
}

TEST(HandDetector, AVariantWithoutAListNeverWinsButStillCountsWildCards) {
    HandDetector detector;
    for (const int value : {22, 23, -1}) {
        EXPECT_EQ(detector.DetectHand(ParseHand("Ts Js Qs Ks As"), Variant{value}), Type::None);
        // From the second value on, this zero follows a hand with three wild cards, so it also
        // shows that the count starts afresh.
        EXPECT_EQ(detector.currNumberOfWildcards, 0);
        EXPECT_EQ(detector.DetectHand(ParseHand("Ws ** Jk Ks As"), Variant{value}), Type::None);
        EXPECT_EQ(detector.currNumberOfWildcards, 3);
    }
    // `Ws` and `Jk` turn into markers where they stand, while `2s` is an ordinary deuce here and
    // stays.
    const Hand marked = detector.SortOutWildCards(ParseHand("Ac Ws 2s Jk 3d"));
    EXPECT_EQ(marked, ParseHand("Ac ** 2s ** 3d"));
    EXPECT_EQ(detector.currNumberOfWildcards, 2);
    EXPECT_EQ(HandDetector::GetNumberOfCardsByValue(kWildMarker, marked), 2);
}

TEST(HandDetector, ItsViewsDescribeTheMostRecentHand) {
    HandDetector detector;
    // Another hand goes first, so that anything left over from it would show in the views.
    detector.DetectHand(ParseHand("Ts Js Qs Ks As"), Variant::JacksOrBetter);
    // The codes and the ranks come in different orders.
    const Hand hand = ParseHand("Wh Kd 3s Jk Ah");
    detector.DetectHand(hand, Variant::DeucesAndJokerPoker);
    EXPECT_EQ(detector.rawHand(), hand);
    // The ace of hearts is 13 + 12 = 25 and the king of diamonds 26 + 11 = 37, so the ace comes
    // first by code and last by rank. The markers follow the other cards in both orders.
    EXPECT_EQ(detector.orderedHand(), (Hand{1, 25, 37, kWildMarker, kWildMarker}));
    EXPECT_EQ(detector.valueHand(), (Hand{Three, King, Ace, kWildMarker, kWildMarker}));
    EXPECT_EQ(detector.orderedHandNoDeuces(), (std::vector{1, 25, 37}));
    EXPECT_EQ(detector.valueHandNoDeuces(), (std::vector<int>{Three, King, Ace}));
}

TEST(HandDetector, TheUnselectedListPutsFiveOfAKindAboveAWildRoyal) {
    PaytableRows rows = Filled().PaytableDeucesWildBonusPoker;
    rows[1].type = Type::FourDeucesWithAce;  // The row calls it `FourDeucesPlusAce`.
    HandDetector detector;
    for (const Hand& hand : HandsOfEveryShape()) {
        const HandShape shape(hand);
        // Deuces are wild in this game, so shapes with an ordinary deuce do not arise in it.
        if (shape.Count(Deuce) > 0) continue;
        // Loads the hand for the list tested below; the result of the call itself is not used.
        detector.DetectHand(hand, Variant::DeucesWild);
        ASSERT_EQ(detector.PTDeucesWildBonusPoker(), BestRow(shape, rows)) << PrintToString(hand);
    }
}

bool Any(const HandShape& hand, int lowest, int highest, int count) {
    for (int rank = lowest; rank <= highest; ++rank) {
        // The count must match exactly. Callers that pass `4 - h.wilds` ask for a pair beside two
        // wild cards, and three of a kind does not satisfy them; with five wild cards the count is
        // -1 and nothing matches.
        if (hand.Count(rank) == count) return true;
    }
    return false;
}

bool HasNone(const HandShape& hand, int lowest, int highest) {
    return std::ranges::none_of(hand.ranks, [&](int rank) { return rank >= lowest && rank <= highest; });
}

int LargestSet(const HandShape& hand) {
    int largest = 0;
    for (const int rank : hand.ranks) largest = std::max(largest, hand.Count(rank));
    return largest;
}

bool HasTwoPairsInSortedValues(const HandShape& hand) {
    std::vector<int> s = hand.ranks;
    // Markers stand in for the wild cards, so two wild cards form a pair of their own.
    s.resize(kHandSize, kWildMarker);
    std::ranges::sort(s);
    // After sorting, the odd card is last, first or in the middle, as in 5 5 9 9 K, 3 5 5 9 9 and
    // 5 5 7 9 9. Four of a kind and a full house pass as well.
    return (s[0] == s[1] && s[2] == s[3]) || (s[1] == s[2] && s[3] == s[4]) || (s[0] == s[1] && s[3] == s[4]);
}

// The tests that no list uses, and the listed ones on hands that their lists never bring to them.
TEST(HandDetector, EachTestFollowsItsDefinitionOnAnyHand) {
    using D = HandDetector;
    using H = const HandShape&;
    const struct {
        bool (HandDetector::*test)() const;
        bool (*definition)(const HandShape&);
    } cases[] = {
        {&D::IsHiRoyalFlush, [](H h) { return CanMake(h, Type::RoyalFlush); }},
        {&D::IsWildRoyalFlush, [](H h) { return CanMake(h, Type::WildRoyalFlush); }},
        {&D::IsLoRoyalFlush,
         [](H h) { return h.wilds < 4 && HasNone(h, Seven, Ace) && CanMake(h, Type::StraightFlush); }},
        {&D::IsStraight, [](H h) { return CanMake(h, Type::Straight); }},
        {&D::IsLowAceStraight, [](H h) { return HasNone(h, Six, King) && LargestSet(h) <= 1; }},
        {&D::IsFlush, [](H h) { return h.suited && h.wilds < 4; }},
        {&D::Is5OfAKind, [](H h) { return CanMake(h, Type::FiveOfAKind); }},
        {&D::IsFiveAces, [](H h) { return CanMake(h, Type::FiveAces); }},
        {&D::IsFive345, [](H h) { return CanMake(h, Type::Five3s4s5s); }},
        {&D::IsFive6K, [](H h) { return CanMake(h, Type::Five6sThruKings); }},
        {&D::Is4Deuces, [](H h) { return h.wilds > 3; }},
        {&D::IsFourDeuces, [](H h) { return h.wilds == 4; }},
        {&D::Is4DeucesWithAce, [](H h) { return h.wilds == 5 || (h.wilds == 4 && h.Count(Ace) == 1); }},
        {&D::IsFourDeucesWithAce, [](H h) { return h.wilds == 4 && h.Count(Ace) == 1; }},
        {&D::Is4OfAKind, [](H h) { return h.wilds < 4 && LargestSet(h) + h.wilds >= 4; }},
        {&D::IsFour2sThru10s, [](H h) { return Any(h, Deuce, Ten, 4 - h.wilds); }},
        {&D::Is45sThru10s, [](H h) { return Any(h, Five, Ten, 4 - h.wilds); }},
        {&D::Is4AcesOr8s, [](H h) { return h.Count(Ace) == 4 || h.Count(Eight) == 4; }},
        {&D::Is4Sevens, [](H h) { return h.Count(Seven) + h.wilds >= 4; }},
        {&D::IsFullHouse,
         [](H h) {
             // 5 5 5 9 9 has a largest set of 3, and 5 5 9 9 with a wild card gives 2 + 1 = 3. The
             // sum keeps out 5 5 5 5 9, which passes as two pairs but gives 4.
             return h.wilds == 5 || (h.wilds < 2 && HasTwoPairsInSortedValues(h) && LargestSet(h) + h.wilds == 3);
         }},
        {&D::IsThreeOfAKind, [](H h) { return h.wilds < 3 && LargestSet(h) + h.wilds >= 3; }},
        {&D::Is35sThruKingsPlusAce, [](H h) { return Any(h, Five, King, 3) && h.Count(Ace) > 0; }},
        {&D::IsTwoPair, HasTwoPairsInSortedValues},
        {&D::IsPairOfAces, [](H h) { return h.Count(Ace) + h.wilds >= 2; }},
        {&D::IsKingsOrBetter, [](H h) { return std::max(h.Count(King), h.Count(Ace)) + h.wilds >= 2; }},
    };
    HandDetector detector;
    for (const Hand& hand : HandsOfEveryShape()) {
        const HandShape shape(hand);
        // One call loads the hand for all the cases, since the tests take no arguments and read
        // what was loaded last.
        detector.DetectHand(hand, Variant::DeucesAndJokerPoker);
        for (const auto& c : cases) {
            // The case number in the message is the row's place in the table, counted from 0.
            ASSERT_EQ((detector.*c.test)(), c.definition(shape)) << "case " << &c - cases << PrintToString(hand);
        }
    }
}

}  // namespace
