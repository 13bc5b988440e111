#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "rules/Cards.h"
#include "rules/HandCombinations.h"
#include "rules/HandDetector.h"
#include "rules/Paytables.h"
#include "rules/Shuffle.h"

/// For each position of a hand, 1 to hold the card and 0 to discard it.
using HoldPattern = std::array<int, cards::kHandSize>;

struct HoldScore {
    HoldPattern pattern;
    int score;  ///< The credits won over the trials, less the best and the worst few.
};

/// The trainer's estimate of every way to hold a dealt hand, by random draws from the rest of the deck. It scores one
/// pattern a step, from holding all to holding none, so that its owner can spread the work over frames.
class HoldScorer {
public:
    static constexpr int kPatternCount = 1 << cards::kHandSize;
    static constexpr int kTrials = 1000;

    /// The credits that a category pays at a bet.
    using Pay = std::function<int(HandCombinations::Type type, int bet)>;

    /// Copies the hand and the deck, which no longer has the hand's cards. The detector must outlive the scorer, and
    /// is left describing the last trial of each step.
    HoldScorer(Deck deck, const Hand& hand, HandDetector& detector, Paytables::PaytableType variant, int bet, Pay pay);

    bool IsDone() const { return scores_.size() == kPatternCount; }

    /// Does nothing once all patterns are scored.
    void ScoreNextPattern(RandomSource auto&& random) {
        if (IsDone()) return;
        const HoldPattern pattern = NextPattern();
        Hand trial{};
        const std::span<int> drawn = PlaceHeldCards(pattern, trial);
        Tally tally{};
        for (int i = 0; i < kTrials; ++i) {
            ShuffleDeck(deck_, random);
            for (std::size_t card = 0; card < drawn.size(); ++card) drawn[card] = deck_[card];
            ++tally[static_cast<std::size_t>(detector_.DetectHand(trial, variant_))];
        }
        scores_.push_back({pattern, TrimmedSum(tally)});
    }

    /// The patterns scored so far, by ascending score. The last is the trainer's choice, also among equals.
    std::vector<HoldScore> Ranking() const;

    /// The credits won for each trial and credit bet, averaged over all patterns.
    float WinPerc() const;

private:
    /// How many trials ended in each category, which spares pricing and sorting them one by one.
    using Tally = std::array<int, HandCombinations::kTypeCount>;

    HoldPattern NextPattern() const;
    /// Returns the places of `trial` that are left to draw.
    std::span<int> PlaceHeldCards(const HoldPattern& pattern, Hand& trial) const;
    int TrimmedSum(const Tally& tally) const;
    static void Quicksort(std::span<HoldScore> scores, int left, int right);

    Deck deck_;
    Hand hand_;
    HandDetector& detector_;
    Paytables::PaytableType variant_;
    int bet_;
    Pay pay_;
    std::vector<HoldScore> scores_;
};
