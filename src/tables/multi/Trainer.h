#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Routine.h"
#include "rules/Paytables.h"

class GameCoreMulti;

/// Scores every way to hold a dealt hand while the player decides, one way a frame.
class Trainer {
public:
    /// The credits won for each trial and credit bet, averaged over all holds of the last run that finished.
    static inline engine::Static<float> winPerc;

    /// `deck` no longer has the hand's cards. The routine must run on `gameCore`, whose `TrainerDone` gets the scores.
    static engine::Routine CheckOdds(Deck deck, Hand hand, GameCoreMulti* gameCore, Paytables::PaytableType paytable,
                                     int betIncrement);
};
