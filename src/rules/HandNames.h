/*
 * Holds the vocabulary that links hand categories, paytable rows and displayed text. A category
 * goes through `RowName` to an upper-case name, and that name is the key to its display name in
 * `namesDictionary`: `FiveOfAKindWith1Deuce` gives "5 OF A KIND W/ 1 DEUCE", which gives "5 of a
 * Kind w/ 1 Deuce". The texts are compile-time constants, while the dictionary is built at program
 * start. A new name needs its two constants and a dictionary entry, and a category that is to have
 * it needs an entry in `kRowNames` too; the compiler reports none of these when they are left out.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "rules/HandCombinations.h"

/// The texts of the hand categories: the upper-case name that a paytable row carries, and (`LC_`) its display name.
class HandNames {
public:
    /// The display name of each upper-case name.
    static const std::map<std::string_view, std::string> namesDictionary;

    /// The upper-case name of a category's paytable rows; empty for a category that no paytable has.
    static std::string_view RowName(HandCombinations::Type type);

    // The upper-case names are compared by content, character by character, so a paytable row has
    // to match in spacing, punctuation and case. As `constexpr` static members they are implicitly
    // inline and need no definition in a source file.
    static constexpr std::string_view NONE = "NONE";
    static constexpr std::string_view ROYAL_FLUSH = "ROYAL FLUSH";
    static constexpr std::string_view STRAIGHT_FLUSH = "STRAIGHT FLUSH";
    static constexpr std::string_view ROYAL_FLUSH_NO_DEUCES = "ROYAL FLUSH NO DEUCES";
    static constexpr std::string_view FLUSH = "FLUSH";
    static constexpr std::string_view ROYAL_FLUSH_WITH_DEUCES = "ROYAL FLUSH W/ DEUCES";
    static constexpr std::string_view SEQUENTIAL_ROYAL_FLUSH = "SEQUENTIAL ROYAL FLUSH";
    static constexpr std::string_view NATURAL_ROYAL_FLUSH = "NATURAL ROYAL FLUSH";
    // Kept apart from `WILD_ROYAL_FLUSH` although `HandDetector` answers both with the same test:
    // each category has its own row text, so the two are not interchangeable in a lookup.
    static constexpr std::string_view ROYAL_FLUSH_WITH_JOKER = "ROYAL FLUSH W/ JOKER";
    // Has a display name but no category in `kRowNames`, so `RowName` returns "ROYAL FLUSH" for
    // `RoyalFlush` and never this text.
    static constexpr std::string_view HI_ROYAL_FLUSH = "HI ROYAL FLUSH";
    static constexpr std::string_view LO_ROYAL_FLUSH = "LO ROYAL FLUSH";
    static constexpr std::string_view WILD_ROYAL_WITH_DEUCE = "WILD ROYAL W/ DEUCE";
    static constexpr std::string_view WILD_ROYAL_FLUSH = "WILD ROYAL FLUSH";
    // The text starts with a digit, which an identifier cannot, so the count is spelled out in the
    // constant's name. Search for the text, not the identifier, when starting from a paytable.
    static constexpr std::string_view FIVE_OF_A_KIND = "5 OF A KIND";
    static constexpr std::string_view FULL_HOUSE = "FULL HOUSE";
    static constexpr std::string_view STRAIGHT = "STRAIGHT";
    static constexpr std::string_view THREE_OF_A_KIND = "3 OF A KIND";
    static constexpr std::string_view TWO_PAIR = "2 PAIR";
    static constexpr std::string_view JACKS_OR_BETTER = "JACKS OR BETTER";
    static constexpr std::string_view TENS_OR_BETTER = "TENS OR BETTER";
    static constexpr std::string_view FOUR4_DEUCES_WITH_ACE = "4 DEUCES W/ ACE";
    // "PLUS" and "W/" belong to two different categories, `FourDeucesPlusAce` and
    // `FourDeucesWithAce`. Swapping them would make a lookup succeed with the wrong display name.
    static constexpr std::string_view FOUR4_DEUCES_PLUS_ACE = "4 DEUCES PLUS ACE";
    static constexpr std::string_view FIVE_OF_A_KIND_WITH_ONE_DEUCE = "5 OF A KIND W/ 1 DEUCE";
    static constexpr std::string_view FOUR_OF_A_KIND = "4 OF A KIND";
    static constexpr std::string_view FIVE_ACES = "5 ACES";
    // A second wording for the hand of `FIVE_6s_THRU_KINGS`, as `IsFive6K` forwards to the same
    // test. `Five6sThruKings` maps to the other wording.
    static constexpr std::string_view FIVE_SIX_K = "FIVE 6-K";
    static constexpr std::string_view KINGS_OR_BETTER = "KINGS OR BETTER";
    static constexpr std::string_view FOUR4_DEUCES = "4 DEUCES";
    // The first digit is the count and the second the rank: four fives, up to four kings. The
    // plural "s" stays lower-case even in these names, so converting a whole text to capitals
    // gives "4 5S THRU KINGS", which is not a key.
    static constexpr std::string_view FOUR_FIVES_THRU_KINGS = "4 5s THRU KINGS";
    static constexpr std::string_view THREE_FIVES_THRU_KINGS_PLUS_ACE = "3 5s THRU KINGS PLUS ACE";
    static constexpr std::string_view FOUR_FIVES_THRU_KINGS_PLUS_ACE = "4 5s THRU KINGS PLUS ACE";
    // No spaces follow the commas here, whereas "4 2s, 3s, 4s" has them. Making them uniform would
    // change the keys.
    static constexpr std::string_view FOUR_ACES_WITH_ANY_TWO_THREE_FOUR = "4 ACES W/ ANY 2,3,4";
    static constexpr std::string_view FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR = "4 2s, 3s, 4s W/ ACE,2,3,4";
    static constexpr std::string_view FOUR_Js_Qs_Ks = "4 Js, Qs, Ks";
    static constexpr std::string_view FOUR_ACES = "4 ACES";
    static constexpr std::string_view FOUR_2s_3s_4s = "4 2s, 3s, 4s";
    static constexpr std::string_view FOUR4_2s_THRU_10s = "4 2s THRU 10s";
    static constexpr std::string_view FOUR4_5s_THRU_10s = "4 5s THRU 10s";
    static constexpr std::string_view FIVE_3s_4s_5s = "5 3s, 4s, 5s";
    static constexpr std::string_view FIVE_6s_THRU_KINGS = "5 6s THRU KINGS";
    static constexpr std::string_view FOUR_ACES_WITH_JQK = "4 ACES W/ J,Q,K";
    static constexpr std::string_view FOUR_Js_Qs_Ks_WITH_J_Q_K_A = "4 Js, Qs, Ks W/ J,Q,K,A";
    static constexpr std::string_view FOUR_ACES_OR_8s = "4 ACES OR 8s";
    static constexpr std::string_view FOUR_SEVENS = "4 SEVENS";
    static constexpr std::string_view PAIR_OF_ACES = "PAIR OF ACES";
    static constexpr std::string_view FOUR_DEUCES_WITH_JOKER = "4 DEUCES W/ JOKER";
    // Differs from "4 2s THRU 10s" in wording alone, since the detector uses one test for both.
    // They remain separate because `FourDeucesThru10s` and `Four2sThru10s` are separate categories
    // with their own rows.
    static constexpr std::string_view FOUR_DEUCES_THRU_TENS = "4 DEUCES THRU 10s";

    // The display names are the dictionary's values, so rewording one leaves every key and every
    // `RowName` result as it was.
    static constexpr std::string_view LC_NONE = "None";
    static constexpr std::string_view LC_ROYAL_FLUSH = "Royal Flush";
    static constexpr std::string_view LC_STRAIGHT_FLUSH = "Straight Flush";
    static constexpr std::string_view LC_ROYAL_FLUSH_NO_DEUCES = "Royal Flush No Deuces";
    static constexpr std::string_view LC_FLUSH = "Flush";
    // Written out by hand because no plain change of case would produce them: "w/", "thru", "plus"
    // and "any" stay lower-case, while words such as "Deuces" and "Kings" keep their capital.
    static constexpr std::string_view LC_ROYAL_FLUSH_WITH_DEUCES = "Royal Flush w/ Deuces";
    static constexpr std::string_view LC_SEQUENTIAL_ROYAL_FLUSH = "Sequential Royal Flush";
    static constexpr std::string_view LC_NATURAL_ROYAL_FLUSH = "Natural Royal Flush";
    static constexpr std::string_view LC_ROYAL_FLUSH_WITH_JOKER = "Royal Flush w/ Joker";
    static constexpr std::string_view LC_HI_ROYAL_FLUSH = "Hi Royal Flush";
    static constexpr std::string_view LC_LO_ROYAL_FLUSH = "Lo Royal Flush";
    static constexpr std::string_view LC_WILD_ROYAL_WITH_DEUCE = "Wild Royal w/ Deuce";
    static constexpr std::string_view LC_WILD_ROYAL_FLUSH = "Wild Royal Flush";
    static constexpr std::string_view LC_FIVE_OF_A_KIND = "5 of a Kind";
    static constexpr std::string_view LC_FULL_HOUSE = "Full House";
    static constexpr std::string_view LC_STRAIGHT = "Straight";
    static constexpr std::string_view LC_THREE_OF_A_KIND = "3 of a Kind";
    static constexpr std::string_view LC_TWO_PAIR = "2 Pair";
    static constexpr std::string_view LC_JACKS_OR_BETTER = "Jacks or Better";
    static constexpr std::string_view LC_TENS_OR_BETTER = "Tens or Better";
    static constexpr std::string_view LC_FOUR4_DEUCES_WITH_ACE = "4 Deuces w/ Ace";
    static constexpr std::string_view LC_FOUR4_DEUCES_PLUS_ACE = "4 Deuces plus Ace";
    static constexpr std::string_view LC_FIVE_OF_A_KIND_WITH_ONE_DEUCE = "5 of a Kind w/ 1 Deuce";
    static constexpr std::string_view LC_FOUR_OF_A_KIND = "4 of a Kind";
    static constexpr std::string_view LC_FIVE_ACES = "5 Aces";
    static constexpr std::string_view LC_FIVE5_ACES = "5 Aces";
    static constexpr std::string_view LC_FIVE_SIX_K = "Five 6-K";
    static constexpr std::string_view LC_KINGS_OR_BETTER = "Kings or Better";
    static constexpr std::string_view LC_FOUR4_DEUCES = "4 Deuces";
    static constexpr std::string_view LC_FOUR_FIVES_THRU_KINGS = "4 5s thru Kings";
    static constexpr std::string_view LC_THREE_FIVES_THRU_KINGS_PLUS_ACE = "3 5s thru Kings plus Ace";
    static constexpr std::string_view LC_FOUR_FIVES_THRU_KINGS_PLUS_ACE = "4 5s thru Kings plus Ace";
    // The counterpart of "4 ACES W/ ANY 2,3,4", reached from `FourAcesWithAny234`.
    static constexpr std::string_view LC_FOUR_ACES_WITH_ANY_TWO_THREE_FOUR = "4 Aces w/ any 2,3,4";
    static constexpr std::string_view LC_FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR = "4 2s, 3s, 4s w/ Ace,2,3,4";
    static constexpr std::string_view LC_FOUR_Js_Qs_Ks = "4 Js, Qs, Ks";
    static constexpr std::string_view LC_FOUR_ACES = "4 Aces";
    static constexpr std::string_view LC_FOUR_2s_3s_4s = "4 2s, 3s, 4s";
    static constexpr std::string_view LC_FOUR4_2s_THRU_10s = "4 2s thru 10s";
    static constexpr std::string_view LC_FOUR4_5s_THRU_10s = "4 5s thru 10s";
    static constexpr std::string_view LC_FIVE_3s_4s_5s = "5 3s, 4s, 5s";
    static constexpr std::string_view LC_FIVE_6s_THRU_KINGS = "5 6s thru Kings";
    static constexpr std::string_view LC_FOUR_ACES_WITH_JQK = "4 Aces w/ J,Q,K";
    static constexpr std::string_view LC_FOUR_Js_Qs_Ks_WITH_J_Q_K_A = "4 Js, Qs, Ks w/ J,Q,K,A";
    static constexpr std::string_view LC_FOUR_ACES_OR_8s = "4 Aces or 8s";
    static constexpr std::string_view LC_FOUR_SEVENS = "4 Sevens";
    static constexpr std::string_view LC_PAIR_OF_ACES = "Pair of Aces";
    static constexpr std::string_view LC_FOUR_DEUCES_WITH_JOKER = "4 Deuces w/ Joker";
    // Reached from `FourDeucesThru10s` by way of "4 DEUCES THRU 10s"; the "10s" is the same in
    // both texts.
    static constexpr std::string_view LC_FOUR_DEUCES_THRU_TENS = "4 Deuces thru 10s";
};
