/*
 * Times the classification of hands and the trainer's scoring of holds, on hands dealt by a cheap
 * generator with a fixed start. Sorting five codes is timed first and then serves as the limit for
 * DetectHand, so the order of registration matters. The global operator new is replaced at the end
 * to count allocations, which DetectHand must not make while it is timed.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "rules/HandDetector.h"
#include "rules/HoldScorer.h"
#include "rules/PayLookup.h"
#include "rules/PaytablesMulti.h"
#include "support/Limits.h"

namespace {

using Variant = Paytables::PaytableType;

/// Too many for the branch predictor to learn by heart.
constexpr std::size_t kHandCount = 1 << 16;

std::size_t allocations = 0;

/// Kept out of line, so that it is no cheaper than the game's generator.
[[gnu::noinline]] int Range(int min, int maxExclusive) {
    // Starts from the same value in each run, so the hands are the same from run to run. The
    // multiplication is meant to wrap at 64 bits.
    static std::uint64_t state = 1;
    state = state * 6364136223846793005u + 1442695040888963407u;
    // Scales the upper 32 bits to the range without a division. For 0 to 52, upper bits of 2^31
    // give 2^31 * 52 / 2^32 = 26, and the largest give 51, so maxExclusive is never reached.
    return min + static_cast<int>((state >> 32) * static_cast<std::uint64_t>(maxExclusive - min) >> 32);
}

PaytablesMulti Filled() {
    PaytablesMulti set;
    set.Int();
    return set;
}

std::vector<Hand> RandomHands(Variant variant) {
    // Copied once and shuffled again for each hand, so a shuffle starts from the order that the
    // last one left.
    Deck deck = Filled().deckDictionary.at(variant);
    std::vector<Hand> hands(kHandCount);
    for (Hand& hand : hands) {
        ShuffleDeck(deck, Range);
        std::copy_n(deck.begin(), hand.size(), hand.begin());
    }
    return hands;
}

/// The yardstick: a classification must cost no more than this.
void SortFiveCodes(benchmark::State& state) {
    const std::vector<Hand> hands = RandomHands(Variant::JacksOrBetter);
    std::size_t next = 0;
    for (auto _ : state) {
        // A copy, since sorting in place would leave sorted hands for the next round through the
        // list.
        Hand hand = hands[next++ % kHandCount];
        std::sort(hand.begin(), hand.end());
        benchmark::DoNotOptimize(hand);
    }
}
BENCHMARK(SortFiveCodes);

void DetectHand(benchmark::State& state) {
    const auto variant = static_cast<Variant>(state.range());
    const std::vector<Hand> hands = RandomHands(variant);
    HandDetector detector;
    std::size_t next = 0;
    // Read after the hands and the detector are made, so only what happens in the loop counts.
    const std::size_t allocationsBefore = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(detector.DetectHand(hands[next++ % kHandCount], variant));
    if (allocations != allocationsBefore) state.SkipWithError("A classification allocated memory.");
    bench::TakesNoLongerThan("SortFiveCodes");
    state.SetLabel(std::string(Paytables::ValueName(variant)));
}
// The range includes its end. A variant placed after this one in the enum would not be measured.
BENCHMARK(DetectHand)->DenseRange(0, static_cast<int>(Variant::WhiteHotAces));

/// One frame of the trainer's work, averaged over all patterns.
void TrainerStep(benchmark::State& state, Variant variant) {
    const PaytablesMulti set = Filled();
    const auto pay = std::bind_front(&PayLookup::Credits, PayLookup(set.paytablesDictionary.at(variant)));
    Deck deck = set.deckDictionary.at(variant);
    HandDetector detector;
    // Each pass counts as kPatternCount iterations, so the reported time is that of one pattern,
    // with its share of the shuffle and the set-up.
    while (state.KeepRunningBatch(HoldScorer::kPatternCount)) {
        ShuffleDeck(deck, Range);
        Hand hand;
        std::copy_n(deck.begin(), hand.size(), hand.begin());
        // The scorer draws from the rest of the deck, without the cards in hand: 47 of 52.
        HoldScorer scorer(Deck(deck.begin() + hand.size(), deck.end()), hand, detector, variant, 5, pay);
        while (!scorer.IsDone()) scorer.ScoreNextPattern(Range);
        benchmark::DoNotOptimize(scorer.WinPerc());
    }
    bench::TakesAtMost(500);
}
BENCHMARK_CAPTURE(TrainerStep, JacksOrBetter, Variant::JacksOrBetter)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TrainerStep, DeucesAndJokerPoker, Variant::DeucesAndJokerPoker)->Unit(benchmark::kMicrosecond);

}  // namespace

// Replaced in order to count allocations.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Pairs with the malloc above, so the two must be replaced together.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
