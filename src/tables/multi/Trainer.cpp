#include "tables/multi/Trainer.h"

#include <functional>

#include "engine/core/Random.h"
#include "rules/HoldScorer.h"
#include "tables/multi/GameCoreMulti.h"

engine::Routine Trainer::CheckOdds(Deck deck, Hand hand, GameCoreMulti* gameCore, Paytables::PaytableType paytable,
                                   int betIncrement) {
    HoldScorer scorer(std::move(deck), hand, gameCore->handDetector, paytable, betIncrement,
                      std::bind_front(&GameCoreMulti::GetCreditAmountForCombination, gameCore));
    engine::RandomGenerator& generator = engine::Random::generator;
    while (!scorer.IsDone()) {
        scorer.ScoreNextPattern([&generator](int min, int max) { return generator.Range(min, max); });
        co_await engine::NextFrame();
    }
    winPerc = scorer.WinPerc();
    gameCore->TrainerDone(scorer.Ranking());
    co_await engine::NextFrame();
}
