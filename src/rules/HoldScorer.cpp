#include "rules/HoldScorer.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

/// Dropped from each end of a pattern's results, so that one lucky royal flush does not decide the ranking.
constexpr int kOutliers = 10;

}  // namespace

HoldScorer::HoldScorer(Deck deck, const Hand& hand, HandDetector& detector, Paytables::PaytableType variant, int bet,
                       Pay pay)
    : deck_(std::move(deck)), hand_(hand), detector_(detector), variant_(variant), bet_(bet), pay_(std::move(pay)) {
    if (deck_.size() < hand_.size()) throw std::invalid_argument("The deck is too small to replace a whole hand.");
    cards::MarkWilds(deck_);
    cards::MarkWilds(hand_);
    scores_.reserve(kPatternCount);
}

std::vector<HoldScore> HoldScorer::Ranking() const {
    std::vector<HoldScore> ranking = scores_;
    if (!ranking.empty()) Quicksort(ranking, 0, static_cast<int>(ranking.size()) - 1);
    return ranking;
}

float HoldScorer::WinPerc() const {
    int total = 0;
    for (const HoldScore& hold : scores_) total += hold.score;
    return static_cast<float>(total) / static_cast<float>(bet_ * kTrials * kPatternCount);
}

HoldPattern HoldScorer::NextPattern() const {
    const int digits = kPatternCount - 1 - static_cast<int>(scores_.size());
    HoldPattern pattern;
    for (int i = 0; i < cards::kHandSize; ++i) pattern[i] = (digits >> (cards::kHandSize - 1 - i)) & 1;
    return pattern;
}

// The held cards move to the front, so a sequential royal flush is judged on that order.
std::span<int> HoldScorer::PlaceHeldCards(const HoldPattern& pattern, Hand& trial) const {
    int held = 0;
    for (int i = 0; i < cards::kHandSize; ++i) {
        if (pattern[i]) trial[held++] = hand_[i];
    }
    return std::span(trial).subspan(held);
}

int HoldScorer::TrimmedSum(const Tally& tally) const {
    std::map<int, int> trialsByCredits;
    for (int type = 0; type < HandCombinations::kTypeCount; ++type) {
        if (tally[type] > 0) trialsByCredits[pay_(static_cast<HandCombinations::Type>(type), bet_)] += tally[type];
    }

    const auto trimmed = [](int place) { return std::clamp(place, kOutliers, kTrials - kOutliers); };
    int sum = 0;
    for (int place = 0; const auto& [credits, trials] : trialsByCredits) {
        sum += credits * (trimmed(place + trials) - trimmed(place));
        place += trials;
    }
    return sum;
}

// Spelled out because the order that it leaves equal scores in decides the trainer's choice between them.
void HoldScorer::Quicksort(std::span<HoldScore> scores, int left, int right) {
    const int pivot = scores[(left + right) / 2].score;
    int i = left;
    int j = right;
    while (i <= j) {
        while (scores[i].score < pivot) ++i;
        while (scores[j].score > pivot) --j;
        if (i <= j) std::swap(scores[i++], scores[j--]);
    }
    if (left < j) Quicksort(scores, left, j);
    if (i < right) Quicksort(scores, i, right);
}
