/*
 * Checks which cards WinningHandCards marks for a category that the caller names, with hands
 * written as text and the marks as one character per card.
 */
#include "rules/WinningHandCards.h"

#include <string>

#include <gtest/gtest.h>

#include "rules/HandText.h"

namespace {

using enum HandCombinations::Type;

// A wild card joins the rank that the category asks for: with an ace, a king and the joker,
// KingsOrBetter marks king and joker, PairOfAces ace and joker. A hand that lacks the named
// category gets no marks.
TEST(WinningHandCards, MarksTheCardsThatMakeTheWin) {
    const struct {
        const char* hand;
        HandCombinations::Type type;
        const char* marks;
    } cases[] = {
        {"3s 4d 5s 6h 7c", Straight, "xxxxx"},      {"As Ad 3s Ah Ac", FourAcesWithAny234, "xxxxx"},
        {"3s Qd 5s Qh Ac", JacksOrBetter, ".x.x."}, {"Ts Td 5s Qh Ac", TensOrBetter, "xx..."},
        {"Ts Td 5s Qh Ac", JacksOrBetter, "....."}, {"As 3d Jk Kh 7c", KingsOrBetter, "..xx."},
        {"As 3d Jk Kh 7c", PairOfAces, "x.x.."},    {"As Wd Ws Kh 7c", KingsOrBetter, ".xx.."},
        {"8s Kd 8h Kh 3c", TwoPair, "xxxx."},       {"3c 8s 8h Kd Kh", TwoPair, ".xxxx"},
        {"3c 8s 8h Kd Ah", TwoPair, "....."},       {"3c 8s Wh Kd 8h", ThreeOfAKind, ".xx.x"},
        {"Wc 8s Wh Kd 3h", ThreeOfAKind, "xxx.."},  {"Wc 8s Wh Wd 3h", ThreeOfAKind, "x.xx."},
        {"Ws Wh 7s 7d Kc", FourOfAKind, "xxxx."},   {"Ws Wh Wd 6d 3s", Four2s3s4s, "xxxx."},
        {"Ws 6d Wh Wd Jk", FourDeuces, "x.xxx"},    {"9s 9d Kh 9c 9h", Four5sThruKings, "xx.xx"},
        {"9s 9d Kh 9c Kd", FourAces, "....."},
    };
    WinningHandCards finder;
    for (const auto& c : cases) {
        Hand hand = ParseHand(c.hand);
        std::string marks;
        for (const bool marked : finder.GetWinningCards(hand, c.type)) marks += marked ? 'x' : '.';
        EXPECT_EQ(marks, c.marks) << c.hand;
    }
}

TEST(WinningHandCards, LeavesTheWildMarkerInTheHand) {
    WinningHandCards finder;
    Hand hand = ParseHand("Ws Ac Jk 2s Wc");
    finder.GetWinningCards(hand, Straight);
    // The call overwrites wild cards with the marker, code 99, so a caller that still needs the
    // original must pass a copy.
    EXPECT_EQ(hand, ParseHand("** Ac ** 2s **"));
    EXPECT_EQ(finder.wildCardAmount, 3);
}

}  // namespace
