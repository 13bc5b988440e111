/*
 * Spreads the scoring of a hand over many frames, one hold pattern in each, so that the game keeps
 * running meanwhile. The ranking reaches the core only once all patterns are done.
 */
#include "tables/multi/Trainer.h"

#include <functional>

#include "engine/core/Random.h"
#include "rules/HoldScorer.h"
#include "tables/multi/GameCoreMulti.h"

namespace {

/// A step draws some 47,000 numbers, so it borrows the generator, whose state can then stay in a register.
void ScoreNextPattern(HoldScorer& scorer) {
    engine::RandomGenerator generator = engine::Random::generator;
    scorer.ScoreNextPattern([&generator](int min, int max) { return generator.Range(min, max); });
    // Without this write-back, the next step would start from the same state and draw the same
    // numbers again.
    engine::Random::generator = generator;
}

}  // namespace

engine::Routine Trainer::CheckOdds(Deck deck, Hand hand, GameCoreMulti* gameCore, Paytables::PaytableType paytable,
                                   int betIncrement) {
    HoldScorer scorer(std::move(deck), hand, gameCore->handDetector, paytable, betIncrement,
                      std::bind_front(&GameCoreMulti::GetCreditAmountForCombination, gameCore));
    while (!scorer.IsDone()) {
        ScoreNextPattern(scorer);
        co_await engine::NextFrame();
    }
    // Set first, because `TrainerDone` may rate the hold at once and reads this.
    winPerc = scorer.WinPerc();
    gameCore->TrainerDone(scorer.Ranking());
    co_await engine::NextFrame();
}
