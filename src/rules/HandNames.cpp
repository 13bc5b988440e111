/*
 * Turns a hand category into the text its paytable rows carry, and that text into the one shown to
 * the player. The work falls into two steps that share the upper-case name as their link:
 * `RowName` finds it in `kRowNames`, and a caller can then look it up in `namesDictionary`. Each
 * name in `kRowNames` is also a key of the dictionary, so a non-empty result of `RowName` has a
 * display name. The dictionary holds further names that no category maps to.
 */
#include "rules/HandNames.h"

#include <utility>

namespace {

using enum HandCombinations::Type;

// Constant-initialized, so `RowName` can already be called while other static objects are being
// constructed. A category without an entry here still compiles and gets an empty name. `None` is
// such a category: it yields an empty text and not `HandNames::NONE`.
constexpr std::pair<HandCombinations::Type, std::string_view> kRowNames[] = {
    {JacksOrBetter, HandNames::JACKS_OR_BETTER},
    {TwoPair, HandNames::TWO_PAIR},
    {ThreeOfAKind, HandNames::THREE_OF_A_KIND},
    {Straight, HandNames::STRAIGHT},
    {Flush, HandNames::FLUSH},
    {FullHouse, HandNames::FULL_HOUSE},
    {FourOfAKind, HandNames::FOUR_OF_A_KIND},
    {StraightFlush, HandNames::STRAIGHT_FLUSH},
    {RoyalFlush, HandNames::ROYAL_FLUSH},
    {FourAces, HandNames::FOUR_ACES},
    {FourAcesWithAny234, HandNames::FOUR_ACES_WITH_ANY_TWO_THREE_FOUR},
    {FourAcesWithJQK, HandNames::FOUR_ACES_WITH_JQK},
    {FourDeuces, HandNames::FOUR4_DEUCES},
    {FourDeucesPlusAce, HandNames::FOUR4_DEUCES_PLUS_ACE},
    {FourDeucesWithAce, HandNames::FOUR4_DEUCES_WITH_ACE},
    {FourDeucesWithJoker, HandNames::FOUR_DEUCES_WITH_JOKER},
    {FourJQKWithJQKA, HandNames::FOUR_Js_Qs_Ks_WITH_J_Q_K_A},
    {FourJsQsKs, HandNames::FOUR_Js_Qs_Ks},
    {FiveAces, HandNames::FIVE_ACES},
    {FiveOfAKind, HandNames::FIVE_OF_A_KIND},
    {FiveOfAKindWith1Deuce, HandNames::FIVE_OF_A_KIND_WITH_ONE_DEUCE},
    {Four2s3s4s, HandNames::FOUR_2s_3s_4s},
    {Four2s3s4sWithAce234, HandNames::FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR},
    {Four2sThru10s, HandNames::FOUR4_2s_THRU_10s},
    {Four5sThruKings, HandNames::FOUR_FIVES_THRU_KINGS},
    {Four5sThruKingsPlusAce, HandNames::FOUR_FIVES_THRU_KINGS_PLUS_ACE},
    {Five3s4s5s, HandNames::FIVE_3s_4s_5s},
    {Five6sThruKings, HandNames::FIVE_6s_THRU_KINGS},
    {KingsOrBetter, HandNames::KINGS_OR_BETTER},
    {NaturalRoyalFlush, HandNames::NATURAL_ROYAL_FLUSH},
    {RoyalFlushWithJoker, HandNames::ROYAL_FLUSH_WITH_JOKER},
    {SequentialRoyalFlush, HandNames::SEQUENTIAL_ROYAL_FLUSH},
    {TensOrBetter, HandNames::TENS_OR_BETTER},
    {WildRoyalFlush, HandNames::WILD_ROYAL_FLUSH},
    {FourDeucesThru10s, HandNames::FOUR_DEUCES_THRU_TENS},
};

}  // namespace

// Filled during dynamic initialization, so a static object in another source file must not read it
// from its own initializer. The initializer of a static member is in class scope, which is why the
// names below need no `HandNames::`.
const std::map<std::string_view, std::string> HandNames::namesDictionary = [] {
    // An array of view pairs comes first because `std::string` converts from a `string_view` only
    // explicitly; the same pairs in a braced list for the map would not compile.
    const std::pair<std::string_view, std::string_view> names[] = {
        {NONE, LC_NONE},
        {ROYAL_FLUSH, LC_ROYAL_FLUSH},
        {STRAIGHT_FLUSH, LC_STRAIGHT_FLUSH},
        {ROYAL_FLUSH_NO_DEUCES, LC_ROYAL_FLUSH_NO_DEUCES},
        {FLUSH, LC_FLUSH},
        {ROYAL_FLUSH_WITH_DEUCES, LC_ROYAL_FLUSH_WITH_DEUCES},
        {SEQUENTIAL_ROYAL_FLUSH, LC_SEQUENTIAL_ROYAL_FLUSH},
        {NATURAL_ROYAL_FLUSH, LC_NATURAL_ROYAL_FLUSH},
        {ROYAL_FLUSH_WITH_JOKER, LC_ROYAL_FLUSH_WITH_JOKER},
        {HI_ROYAL_FLUSH, LC_HI_ROYAL_FLUSH},
        {LO_ROYAL_FLUSH, LC_LO_ROYAL_FLUSH},
        {WILD_ROYAL_WITH_DEUCE, LC_WILD_ROYAL_WITH_DEUCE},
        {WILD_ROYAL_FLUSH, LC_WILD_ROYAL_FLUSH},
        {FIVE_OF_A_KIND, LC_FIVE_OF_A_KIND},
        {FULL_HOUSE, LC_FULL_HOUSE},
        {STRAIGHT, LC_STRAIGHT},
        {THREE_OF_A_KIND, LC_THREE_OF_A_KIND},
        {TWO_PAIR, LC_TWO_PAIR},
        {JACKS_OR_BETTER, LC_JACKS_OR_BETTER},
        {TENS_OR_BETTER, LC_TENS_OR_BETTER},
        {FOUR4_DEUCES_WITH_ACE, LC_FOUR4_DEUCES_WITH_ACE},
        {FOUR4_DEUCES_PLUS_ACE, LC_FOUR4_DEUCES_PLUS_ACE},
        {FIVE_OF_A_KIND_WITH_ONE_DEUCE, LC_FIVE_OF_A_KIND_WITH_ONE_DEUCE},
        {FOUR_OF_A_KIND, LC_FOUR_OF_A_KIND},
        {FIVE_ACES, LC_FIVE_ACES},
        {FIVE_SIX_K, LC_FIVE_SIX_K},
        {KINGS_OR_BETTER, LC_KINGS_OR_BETTER},
        {FOUR4_DEUCES, LC_FOUR4_DEUCES},
        {FOUR_FIVES_THRU_KINGS, LC_FOUR_FIVES_THRU_KINGS},
        {THREE_FIVES_THRU_KINGS_PLUS_ACE, LC_THREE_FIVES_THRU_KINGS_PLUS_ACE},
        {FOUR_FIVES_THRU_KINGS_PLUS_ACE, LC_FOUR_FIVES_THRU_KINGS_PLUS_ACE},
        {FOUR_ACES_WITH_ANY_TWO_THREE_FOUR, LC_FOUR_ACES_WITH_ANY_TWO_THREE_FOUR},
        {FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR, LC_FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR},
        {FOUR_Js_Qs_Ks, LC_FOUR_Js_Qs_Ks},
        {FOUR_ACES, LC_FOUR_ACES},
        {FOUR_2s_3s_4s, LC_FOUR_2s_3s_4s},
        {FOUR4_2s_THRU_10s, LC_FOUR4_2s_THRU_10s},
        {FOUR4_5s_THRU_10s, LC_FOUR4_5s_THRU_10s},
        {FIVE_3s_4s_5s, LC_FIVE_3s_4s_5s},
        {FIVE_6s_THRU_KINGS, LC_FIVE_6s_THRU_KINGS},
        {FOUR_ACES_WITH_JQK, LC_FOUR_ACES_WITH_JQK},
        {FOUR_Js_Qs_Ks_WITH_J_Q_K_A, LC_FOUR_Js_Qs_Ks_WITH_J_Q_K_A},
        {FOUR_ACES_OR_8s, LC_FOUR_ACES_OR_8s},
        {FOUR_SEVENS, LC_FOUR_SEVENS},
        {PAIR_OF_ACES, LC_PAIR_OF_ACES},
        {FOUR_DEUCES_WITH_JOKER, LC_FOUR_DEUCES_WITH_JOKER},
        {FOUR_DEUCES_THRU_TENS, LC_FOUR_DEUCES_THRU_TENS},
    };
    // The range constructor builds each pair directly, which permits that explicit conversion and
    // copies the display text into the map. Of two entries with an equal key the first would stay
    // and the second be dropped without an error.
    return std::map<std::string_view, std::string>(std::begin(names), std::end(names));
}();

// The view refers to a string literal, so it stays valid for the whole run and the caller has
// nothing to free.
std::string_view HandNames::RowName(HandCombinations::Type type) {
    // A linear scan, so the entries need no particular order and need not follow the enum.
    for (const auto& [category, name] : kRowNames) {
        if (category == type) return name;
    }
    // Callers must test for this empty view before a lookup, since the dictionary has no empty
    // key.
    return {};
}
