#include "rules/HoldScorer.h"

#include <algorithm>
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
    // Every trial of a pattern pays another amount, and the best come first.
    HoldScorer scorer = Start("3s 5d 8h Js Qc", Variant::JacksOrBetter, 2, [trial = 0](Type, int) mutable {
        const int root = 999 - trial++ % 1000;
        return root * root / 100;
    });
    int expected = 0;
    for (int root = 10; root <= 989; ++root) expected += root * root / 100;

    for (int step = 0; step < 33; ++step) scorer.ScoreNextPattern(random);
    ASSERT_EQ(scorer.Ranking().size(), 32u);
    EXPECT_EQ(scorer.Ranking().front().score, expected);
    EXPECT_FLOAT_EQ(scorer.WinPerc(), static_cast<float>(expected) / (2 * 1000));
}

TEST_F(HoldScoring, TheSortDecidesBetweenEqualScores) {
    const std::vector<HoldScore> ranking = Finish(Start("Ts Js Qs Ks As", Variant::SuperAcesBonusPoker, 1));
    EXPECT_EQ(ranking.back().score, 0);
    EXPECT_EQ(ranking.back().pattern, (HoldPattern{1, 0, 1, 0, 1}));
}

TEST_F(HoldScoring, TheShuffleMovesEveryCardAndLosesNone) {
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
