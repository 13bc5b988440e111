/*
 * Builds a set's decks and its lookup maps from one constant table of variants. `Int` fills the
 * decks and the rows, then copies them under each variant's key, so a later change to a deck or
 * row member does not reach the maps. The table holds pointers to members, so a derived set
 * resolves them to its own decks and pays. The two name functions search the same table and need
 * no filled set.
 */
#include "rules/Paytables.h"

#include <algorithm>
#include <numeric>

namespace {

// Ties a variant to the members that hold its deck and pays. `valueName` serves the conversions in
// both directions, while `title` only goes into `namesDictionary`.
struct Variant {
    Paytables::PaytableType type;
    std::string_view valueName;
    std::string_view title;
    Deck Paytables::*deck;
    PaytableRows Paytables::*rows;
};

using enum Paytables::PaytableType;

// Each enumerator needs an entry here: without one, `ValueName` answers empty and `Int` leaves the
// variant out of all three maps. Searches take the first match, so types and value names must stay
// unique.
constexpr Variant kVariants[] = {
    {DoubleDoubleBonusPoker, "DoubleDoubleBonusPoker", "Double Double Bonus", &Paytables::deckStandard,
     &Paytables::PaytableDoubleDoubleBonusPoker},
    {DeucesWild, "DeucesWild", "Deuces Wild", &Paytables::deckDeucesWild, &Paytables::PaytableDeucesWild},
    {JacksOrBetter, "JacksOrBetter", "Jacks or Better", &Paytables::deckStandard, &Paytables::PaytableJacksOrBetter},
    {BonusDeucesWild, "BonusDeucesWild", "Bonus Deuces Wild", &Paytables::deckDeucesWild,
     &Paytables::PaytableBonusDeucesWild},
    {BonusPoker, "BonusPoker", "Bonus Video Poker", &Paytables::deckStandard, &Paytables::PaytableBonusPoker},
    {TripleDoubleBonusPoker, "TripleDoubleBonusPoker", "Triple Double Bonus", &Paytables::deckStandard,
     &Paytables::PaytableTripleDoubleBonusPoker},
    {SuperDoubleDoubleBonusPoker, "SuperDoubleDoubleBonusPoker", "Super Double Double Bonus", &Paytables::deckStandard,
     &Paytables::PaytableSuperDoubleDoubleBonusPoker},
    {DeucesAndJokerPoker, "DeucesAndJokerPoker", "Deuces And Joker Poker", &Paytables::deckDeucesAndJoker,
     &Paytables::PaytableDeucesAndJokerPoker},
    {DoubleBonusDeucesWild, "DoubleBonusDeucesWild", "Double Bonus Deuces Wild", &Paytables::deckDeucesWild,
     &Paytables::PaytableDoubleBonusDeucesWild},
    {TripleDoubleDrawPoker, "TripleDoubleDrawPoker", "Triple Double Draw Poker", &Paytables::deckStandard,
     &Paytables::PaytableTripleDoubleDrawPoker},
    {DoubleBonusPoker, "DoubleBonusPoker", "Double Bonus", &Paytables::deckStandard,
     &Paytables::PaytableDoubleBonusPoker},
    {TensOrBetter, "TensOrBetter", "Tens Or Better", &Paytables::deckStandard, &Paytables::PaytableTensOrBetter},
    {JokerPoker, "JokerPoker", "Joker Poker", &Paytables::deckJoker, &Paytables::PaytableJokerPoker},
    {SuperBonusDeucesWild, "SuperBonusDeucesWild", "Super Bonus Deuces Wild", &Paytables::deckDeucesWild,
     &Paytables::PaytableSuperBonusDeucesWild},
    {DoubleDoubleDrawPoker, "DoubleDoubleDrawPoker", "Double Double Draw Poker", &Paytables::deckStandard,
     &Paytables::PaytableDoubleDoubleDrawPoker},
    {DoubleDoubleBonusPokerPlus, "DoubleDoubleBonusPokerPlus", "Double Double Bonus Plus", &Paytables::deckStandard,
     &Paytables::PaytableDoubleDoubleBonusPokerPlus},
    {BonusPokerDeluxe, "BonusPokerDeluxe", "Bonus Video Poker Deluxe", &Paytables::deckStandard,
     &Paytables::PaytableBonusPokerDeluxe},
    {DoubleJackpotPoker, "DoubleJackpotPoker", "Double Jackpot Poker", &Paytables::deckStandard,
     &Paytables::PaytableDoubleJackpotPoker},
    {TripleDeucesWild, "TripleDeucesWild", "Triple Deuces Wild", &Paytables::deckDeucesWild,
     &Paytables::PaytableTripleDeucesWild},
    {DoubleDoubleAcesAndFaces, "DoubleDoubleAcesAndFaces", "Double Double Aces and Faces", &Paytables::deckStandard,
     &Paytables::PaytableDoubleDoubleAcesAndFaces},
    {AcesAndFaces, "AcesAndFaces", "Aces and Faces", &Paytables::deckStandard, &Paytables::PaytableAcesAndFaces},
    {WhiteHotAces, "WhiteHotAces", "White Hot Aces", &Paytables::deckStandard, &Paytables::PaytableWhiteHotAces},
    {SuperAcesBonusPoker, "SuperAcesBonusPoker", "Super Aces Bonus Poker", &Paytables::deckStandard,
     &Paytables::PaytableSuperAcesBonusPoker},
};

Deck WithJoker(Deck deck) {
    deck.push_back(cards::kJoker);
    return deck;
}

// Takes the natural deuces out before adding a wild code for each suit, so that no deuce is in the
// deck in both forms. `deck` is a copy, so the caller's deck stays as it was.
Deck WithWildDeuces(Deck deck) {
    std::erase_if(deck, [](int code) { return cards::RankOf(code) == cards::Deuce; });
    for (int suit = 0; suit < cards::kSuitCount; ++suit) deck.push_back(cards::WildDeuce(suit));
    return deck;
}

}  // namespace

std::string_view Paytables::ValueName(PaytableType variant) {
    const auto found = std::ranges::find(kVariants, variant, &Variant::type);
    // The view points at a string literal, so it stays valid for the whole run.
    return found != std::end(kVariants) ? found->valueName : std::string_view();
}

std::optional<Paytables::PaytableType> Paytables::FromValueName(std::string_view name) {
    // The match is exact and case-sensitive: "JacksOrBetter" is found, while the title "Jacks or
    // Better" gives `nullopt`.
    const auto found = std::ranges::find(kVariants, name, &Variant::valueName);
    return found != std::end(kVariants) ? std::optional(found->type) : std::nullopt;
}

// `FillRows` is virtual, so a derived set's pays are in place before the loop copies them. Call
// this after construction: within the base constructor it would still run the base version.
void Paytables::Int() {
    FillDecks();
    FillRows();
    for (const Variant& variant : kVariants) {
        deckDictionary[variant.type] = this->*variant.deck;
        namesDictionary[variant.type] = variant.title;
        paytablesDictionary[variant.type] = this->*variant.rows;
    }
}

// The order matters, as each later deck is derived from one already filled. The last starts from
// the wild deuces deck and so has both the wild deuces and the joker.
void Paytables::FillDecks() {
    deckStandard.resize(cards::kNaturalCount);
    std::iota(deckStandard.begin(), deckStandard.end(), 0);
    deckJoker = WithJoker(deckStandard);
    deckDeucesWild = WithWildDeuces(deckStandard);
    deckDeucesAndJoker = WithJoker(deckDeucesWild);
}
