/*
 * Gathers the names by which sounds are played and stopped, as compile-time constants. A misspelt
 * constant fails to compile, whereas a misspelt string would go unnoticed until run time. Playing
 * and stopping a loop must use the same name.
 */
#pragma once

#include <string_view>

/// The names of the audio items. Screens never spell one themselves.
struct AudioNames {
    static constexpr std::string_view SND_BUTTON1 = "button1";
    /// Played with the number of lines or hands behind it.
    static constexpr std::string_view SND_CHANGE_HANDS = "change_hands";
    static constexpr std::string_view SND_GAME_LOOP = "game_loop";
    // SpinCardHandler also plays this as a reel lands.
    static constexpr std::string_view SND_HOLD_CARD = "hold_card";
    static constexpr std::string_view SND_HOLD_CARD_MULTI = "hold_card_multi";
    static constexpr std::string_view SND_TOGGLE_PLATE = "toggle_plate";
    // A spin starts one of these three loops, and SpinCardHandler stops all three together.
    static constexpr std::string_view SND_SPIN_LOOP_DEAL = "spin_loop_deal";
    static constexpr std::string_view SND_SPIN_LOOP_DRAW = "spin_loop_draw";
    static constexpr std::string_view SND_SPIN_LOOP_BETMAX = "spin_loop_betmax";
    static constexpr std::string_view SND_LOSE = "lose";
    static constexpr std::string_view SND_SELECT_GAMEMODE = "select_gamemode";
    static constexpr std::string_view SND_HATCH_OPEN = "hatch_open";
    static constexpr std::string_view SND_HATCH_CLOSE = "hatch_close";
    static constexpr std::string_view SND_WIN_HAND1 = "win_hand1";
    // CoinTicker plays this for a win that isn't higher than the bet, after a short delay.
    static constexpr std::string_view SND_WIN_HAND2 = "win_hand2";
    static constexpr std::string_view SND_WIN_HAND3 = "win_hand3";
    // Alternates with SND_WIN_HAND3 while a big win counts up.
    static constexpr std::string_view SND_WIN_HAND3_1 = "win_hand3_1";
    static constexpr std::string_view SND_WIN_HAND3_LOOP = "win_hand3_loop";
    static constexpr std::string_view SND_NO_COINS = "no_coins";
    static constexpr std::string_view SND_ADD_COINS = "add_coins";
    static constexpr std::string_view SND_BET_MAX_MULTI_HAND = "bet_max_multi_hand";
};
