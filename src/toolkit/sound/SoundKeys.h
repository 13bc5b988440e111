/*
 * Gathers the text keys by which sounds are looked up. SoundHandler files the sources under the
 * names of its object's children, so a key works when a child has exactly that name, letter case
 * included. A key without a child compiles and fails at run time with a logged error and no
 * source. SoundManager inherits the struct, so its own code writes the constants unqualified.
 */
#pragma once

#include <string_view>

/// The names of the sounds that `SoundManager` plays.
struct SoundKeys {
    // The views point at literals, which last for the whole run, so they can be kept or passed on
    // without a copy.
    static constexpr std::string_view snd_button1 = "button1";
    static constexpr std::string_view snd_card_error = "card_error";
    static constexpr std::string_view snd_card_solve = "card_solve";
    static constexpr std::string_view snd_coins = "coins";
    static constexpr std::string_view snd_deal = "deal";
    static constexpr std::string_view snd_refill = "refill";
    static constexpr std::string_view snd_horseshoe3 = "horseshoe3";
    static constexpr std::string_view snd_end_round_good = "end_round_good";
    static constexpr std::string_view snd_powerup = "powerup";
    static constexpr std::string_view snd_round_start = "round_start";
    static constexpr std::string_view snd_horse_sound3 = "horse_sound3";
    static constexpr std::string_view snd_medal1 = "medal1";
    static constexpr std::string_view snd_horse_sound1 = "horse_sound1";
    static constexpr std::string_view snd_end_round_bad = "end_round_bad";
    static constexpr std::string_view snd_star1 = "star1";
    static constexpr std::string_view snd_unlock1 = "unlock1";
    static constexpr std::string_view snd_horse_sound2 = "horse_sound2";
    static constexpr std::string_view snd_horseshoe2 = "horseshoe2";
    static constexpr std::string_view snd_horseshoe1 = "horseshoe1";
    static constexpr std::string_view snd_horseshoe4 = "horseshoe4";
    static constexpr std::string_view snd_bomb = "bomb";
    // These twelve are separate keys; a caller who works out a name from a number has to stay
    // within 1 to 12.
    static constexpr std::string_view snd_streak_card1 = "streak_card1";
    static constexpr std::string_view snd_streak_card2 = "streak_card2";
    static constexpr std::string_view snd_streak_card3 = "streak_card3";
    static constexpr std::string_view snd_streak_card4 = "streak_card4";
    static constexpr std::string_view snd_streak_card5 = "streak_card5";
    static constexpr std::string_view snd_streak_card6 = "streak_card6";
    static constexpr std::string_view snd_streak_card7 = "streak_card7";
    static constexpr std::string_view snd_streak_card8 = "streak_card8";
    static constexpr std::string_view snd_streak_card9 = "streak_card9";
    static constexpr std::string_view snd_streak_card10 = "streak_card10";
    static constexpr std::string_view snd_streak_card11 = "streak_card11";
    static constexpr std::string_view snd_streak_card12 = "streak_card12";
    static constexpr std::string_view snd_firstcall = "firstcall";
    static constexpr std::string_view snd_crowd_good_small = "crowd_good_small";
    static constexpr std::string_view snd_crowd_good_large = "crowd_good_large";
    // One of the four that SoundManager marks as ambient when it is created. The text differs from
    // the constant's name, and it is the text that must match the child.
    static constexpr std::string_view snd_race_ambient = "raceTrackAmbient";
    static constexpr std::string_view snd_GetStar1 = "GetStar1";
    static constexpr std::string_view snd_GetStar2 = "GetStar2";
    static constexpr std::string_view snd_GetStar3 = "GetStar3";
    // Marked as ambient by SoundManager, so ChangeVolumeAll leaves it alone and
    // ChangeVolumeAmbiantSound sets it.
    static constexpr std::string_view snd_menu_music = "menu_music";
    // The spelling is part of the key: altered here alone, it would no longer match a child of
    // that name.
    static constexpr std::string_view snd_loose = "loose";
    static constexpr std::string_view snd_win = "win";
    static constexpr std::string_view snd_gameover_no_medal = "gameover_no_medal";
    static constexpr std::string_view snd_gameover_medal = "gameover_medal";
    static constexpr std::string_view snd_coin_single = "coin_single";
    static constexpr std::string_view snd_card_flick = "card_flick";
    // This key and the next are ambient as well, so they follow the same volume as the menu music.
    static constexpr std::string_view snd_store_loop = "store_loop";
    static constexpr std::string_view snd_store_loop_end = "store_loop_end";
    static constexpr std::string_view snd_fireworks1 = "fireworks1";
    static constexpr std::string_view snd_fireworks2 = "fireworks2";
    static constexpr std::string_view snd_purchaseCompleted = "purchaseCompleted";
    // The text of these three begins with horse_, which the constants leave out.
    static constexpr std::string_view snd_galloping1 = "horse_galloping1";
    static constexpr std::string_view snd_galloping2 = "horse_galloping2";
    static constexpr std::string_view snd_galloping3 = "horse_galloping3";
    static constexpr std::string_view snd_card_missed = "card_missed";
    static constexpr std::string_view snd_crowd_bad_large = "crowd_bad_large";
    static constexpr std::string_view snd_crowd_bad_small = "crowd_bad_small";
    static constexpr std::string_view snd_horseshoe_clank = "horseshoe_clank";
};
