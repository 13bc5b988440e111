#pragma once

#include "engine/core/Static.h"
#include "rules/Paytables.h"

enum class GameMode { SpinPoker, MultiHand };

/// What the player has picked in the lobby. It lasts for the run and is not stored.
struct TableChoice {
    /// Each table also sets its own mode when it is created.
    static inline engine::Static<GameMode> gameMode{GameMode::SpinPoker};
    static inline engine::Static<Paytables::PaytableType> variant{Paytables::PaytableType::DoubleDoubleBonusPokerPlus};
    /// The rows of a spin machine, or the hands of a multi-hand one.
    static inline engine::Static<int> hands{3};
};
