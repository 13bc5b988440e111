#pragma once

/// Where coins come from.
enum class ChipsEarnedType {
    None,
    Install,
    FacebookLogin,
    WatchedAd,
    Purchase,
    HourlyFreeBonus,
    Gameplay,
    LiveOpsFreeCoins
};

/// Where coins go.
enum class ChipsSpentType { None, Gameplay };
