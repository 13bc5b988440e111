#pragma once

#include <string>
#include <utility>
#include <vector>

/// A leg of a walk through the game, as a script that begins where the one before it ended.
struct Leg {
    std::string name;
    std::string script;
};

/// Every screen and every theme, from the start of a fresh profile that is given `kTourSettings`.
std::vector<Leg> Tour();

/// A returning player who can afford any table, plays at top speed with sound, and whom no popup interrupts.
inline const std::vector<std::pair<std::string, std::string>> kTourSettings{{"SESSION_COUNT", "1"},
                                                                            {"COINS", "1000000000"},
                                                                            {"CREDIT_VALUE", "5"},
                                                                            {"SELECTED_GAME_SPEED", "3"},
                                                                            {"SELECTED_GAME_SPEED_MULTI", "3"},
                                                                            {"OPTIONS_SOUND_ENABLED", "1"},
                                                                            {"OPTIONS_AMBIENT_ENABLED", "1"},
                                                                            {"HAS_SEEN_RATE_US", "1"},
                                                                            {"HAS_MADE_PURCHASE", "1"},
                                                                            {"GOLDEN_BUCKET_VALUE", "1000000000"}};

/// From the mode chooser to its list, where the free gift is collected so that no table asks for that.
inline const std::string kCollectGift =
    "tap SpinPokerButton\n tap FreeCoinsButton\n tap CollectCoinsButton\n tap CollectButton\n tap CloseButton\n";
/// One hand at the largest bet, on either table.
inline const std::string kHand = "tap BetMaxButton\n tap Card1\n tap Card3\n tap DrawButton\n";
