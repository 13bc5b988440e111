/*
 * Checks how a HoldScorer simulates the 32 ways to hold cards of a hand. Start takes the hand out
 * of the variant's deck and builds a scorer; ScoreNextPattern then handles one pattern per call
 * until IsDone, and Ranking lists the scores in ascending order. The random source has a fixed
 * seed, so a copy of it can replay the scorer's draws.
 */
#include "rules/HoldScorer.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "rules/HandText.h"
#include "rules/PayLookup.h"
#include "rules/PaytablesMulti.h"

namespace {

using Type = HandCombinations::Type;
using Variant = Paytables::PaytableType;

class HoldScoring : public testing::Test {
protected:
    HoldScoring() { set.Int(); }

    HoldScorer Start(const char* text, Variant variant, int bet, HoldScorer::Pay pay = {}) {
        const Hand hand = ParseHand(text);
        Deck deck = set.deckDictionary.at(variant);
        for (const int code : hand) std::erase(deck, code);
        if (!pay) pay = std::bind_front(&PayLookup::Credits, PayLookup(set.paytablesDictionary.at(variant)));
        return HoldScorer(deck, hand, detector, variant, bet, pay);
    }

    std::vector<HoldScore> Finish(HoldScorer scorer) {
        while (!scorer.IsDone()) scorer.ScoreNextPattern(random);
        return scorer.Ranking();
    }

    PaytablesMulti set;
    HandDetector detector;
    // Copying the function copies the generator in its present state. The range must not be empty,
    // as equal bounds would divide by zero.
    std::function<int(int, int)> random = [generator = std::minstd_rand()](int min, int maxExclusive) mutable {
        return min + static_cast<int>(generator() % (maxExclusive - min));
    };
};

TEST_F(HoldScoring, ChoosesThePlainlyBestHold) {
    const struct {
        const char* hand;
        Variant variant;
        HoldPattern best;
    } cases[] = {
        {"Ts Js Qs Ks As", Variant::JacksOrBetter, {1, 1, 1, 1, 1}},
        {"Ts 3d Qs Ks As", Variant::JacksOrBetter, {1, 0, 1, 1, 1}},
        {"9s 3d 9h Ks 9c", Variant::JacksOrBetter, {1, 0, 1, 0, 1}},
        {"4c Ws 9h Wd Wc", Variant::DeucesWild, {0, 1, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const std::vector<HoldScore> ranking = Finish(Start(c.hand, c.variant, 5));
        EXPECT_EQ(ranking.back().pattern, c.best) << c.hand;
        EXPECT_TRUE(std::ranges::is_sorted(ranking, {}, &HoldScore::score));
        std::set<HoldPattern> patterns;
        for (const HoldScore& hold : ranking) patterns.insert(hold.pattern);
        EXPECT_EQ(patterns.size(), 32u);
    }
}

// Holding all five cards makes the 1000 trials identical, so dropping 10 at each end leaves 980
// equal pays: 200 credits score 196,000.
TEST_F(HoldScoring, TheFirstStepScoresHoldingAllAtTheGivenBet) {
    const struct {
        const char* hand;
        int bet;
        int credits;
    } cases[] = {{"Ts Js Qs Ks As", 5, 20'000}, {"Jk Js Qs Ks As", 2, 200}, {"3s 5d 8h Js Qc", 5, 0}};
    for (const auto& c : cases) {
        HoldScorer scorer = Start(c.hand, Variant::JokerPoker, c.bet);
        scorer.ScoreNextPattern(random);
        ASSERT_EQ(scorer.Ranking().size(), 1u);
        EXPECT_EQ(scorer.Ranking()[0].pattern, (HoldPattern{1, 1, 1, 1, 1}));
        EXPECT_EQ(scorer.Ranking()[0].score, 980 * c.credits) << c.hand;
    }
}

TEST_F(HoldScoring, DropsTheTenBestAndWorstTrialsButAveragesOverAll) {
    // Rare outcomes pay least and most, so both cuts fall among unequal results; and two categories pay alike.
    const auto pay = [](Type type, int bet) {
        return bet * (type == Type::FullHouse ? 1 : type == Type::TwoPair ? 10 : 10 + static_cast<int>(type));
    };
    const Hand hand = ParseHand("3s 5d 8h Js Qc");
    HoldScorer scorer = Start("3s 5d 8h Js Qc", Variant::JacksOrBetter, 2, pay);
    // Needs the same 47 cards in the same order as the scorer's deck, or equal random numbers
    // would give other hands.
    Deck deck = set.deckStandard;
    for (const int code : hand) std::erase(deck, code);

    // The same draws, priced and sorted one by one.
    auto replay = random;
    std::map<HoldPattern, int> expected;
    int total = 0;
    // The leftmost card is the highest bit: 23 is 10111 and redraws just the second card. The
    // order matters because the patterns share one stream of random numbers.
    for (int digits = 31; digits >= 0; --digits) {
        const HoldPattern pattern{digits >> 4 & 1, digits >> 3 & 1, digits >> 2 & 1, digits >> 1 & 1, digits & 1};
        std::vector<int> credits(1000);
        for (int& won : credits) {
            // The deck is not reset between trials; each shuffle goes on from the last one's
            // order, as the scorer's must.
            ShuffleDeck(deck, replay);
            Hand trial;
            for (int i = 0, drawn = 0; i < cards::kHandSize; ++i) trial[i] = pattern[i] ? hand[i] : deck[drawn++];
            won = pay(detector.DetectHand(trial, Variant::JacksOrBetter), 2);
        }
        std::ranges::sort(credits);
        total += expected[pattern] = std::accumulate(credits.begin() + 10, credits.end() - 10, 0);
    }

    // One step more than there are patterns: it must add no entry and change no result.
    for (int step = 0; step < 33; ++step) scorer.ScoreNextPattern(random);
    ASSERT_EQ(scorer.Ranking().size(), 32u);
    for (const HoldScore& hold : scorer.Ranking()) EXPECT_EQ(hold.score, expected.at(hold.pattern));
    // Dropped trials still count in the divisor: 2 credits bet, 1000 trials, 32 patterns.
    EXPECT_FLOAT_EQ(scorer.WinPerc(), static_cast<float>(total) / (2 * 1000 * 32));
}

// With a top score of 0 in an ascending ranking, no hold stands out, and the last pattern is
// whichever the sort leaves there. Another sort algorithm could change it.
TEST_F(HoldScoring, TheSortDecidesBetweenEqualScores) {
    const std::vector<HoldScore> ranking = Finish(Start("Ts Js Qs Ks As", Variant::SuperAcesBonusPoker, 1));
    EXPECT_EQ(ranking.back().score, 0);
    EXPECT_EQ(ranking.back().pattern, (HoldPattern{1, 0, 1, 0, 1}));
}

TEST_F(HoldScoring, TheShuffleMovesEveryCardAndLosesNone) {
    // Size 1 is left out because a lone card cannot move; no position may keep its card, so two
    // cards must swap.
    for (const int size : {0, 2, 3, 53}) {
        for (int round = 0; round < 50; ++round) {
            Deck before(size);
            std::iota(before.begin(), before.end(), 0);
            Deck after = before;
            ShuffleDeck(after, random);
            ASSERT_TRUE(std::ranges::is_permutation(after, before));
            ASSERT_TRUE(std::ranges::equal(after, before, std::not_equal_to()));
        }
    }
}

}  // namespace
