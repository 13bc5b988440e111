#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"

/// One credit value that the player can choose.
struct Bet {
    int id = 0;
    /// Coins per credit.
    double betAmount = 0;
    engine::Sprite passiveIcon;
    engine::Sprite activeIcon;
    bool highRoller = false;
};

struct BetX : Bet {};

/// The credit values on offer, each at the position of its id.
struct BetObjectsContainer {
    std::vector<Bet> Bets;

    /// The option that the stored settings name. Should the stored id and value disagree, it is the value's, since
    /// that is what a hand costs.
    const Bet& Chosen() const;
};

/// Stores `bet` as the player's credit value.
void StoreCreditChoice(const Bet& bet);
