/*
 * Compares the spin and multi-hand paytable sets with each other and with decks, pays and names
 * restated here. The fixture calls Int on both sets before a test reads their dictionaries. Two
 * tests loop over the variants and trace the variant's name, so a failure tells which one broke;
 * the others look up pays and names by category.
 */
#include "rules/Paytables.h"

#include <algorithm>
#include <cctype>

#include <gmock/gmock.h>

#include "rules/HandNames.h"
#include "rules/PayLookup.h"
#include "rules/PaytablesMulti.h"

namespace {

using Type = HandCombinations::Type;
using Variant = Paytables::PaytableType;
using testing::ElementsAre;

class PaytableSets : public testing::Test {
protected:
    PaytableSets() {
        spin.Int();
        multi.Int();
    }

    Paytables spin;
    PaytablesMulti multi;
};

TEST_F(PaytableSets, EachVariantHasTheAscendingDeckThatItsNamePromises) {
    // Relies on SuperAcesBonusPoker being the last enumerator: a variant added after it would go
    // unchecked.
    for (int value = 0; value <= static_cast<int>(Variant::SuperAcesBonusPoker); ++value) {
        const Variant variant{value};
        const std::string_view name = Paytables::ValueName(variant);
        SCOPED_TRACE(name);
        EXPECT_EQ(Paytables::FromValueName(name), variant);

        const bool deuces = name.find("Deuces") != name.npos;
        const bool joker = name.find("Joker") != name.npos;
        Deck expected;
        for (int code = 0; code <= 56; ++code) {
            // Code 56 is the joker, and 52 to 55 are wild deuces, which stand in for the natural
            // ones at 0, 13, 26 and 39. A deuces deck thus still has 52 cards, or 53 if the name
            // also has a joker.
            if (code == 56 ? joker : code > 51 ? deuces : !(deuces && code % 13 == 0)) expected.push_back(code);
        }
        EXPECT_EQ(spin.deckDictionary.at(variant), expected);
        EXPECT_EQ(multi.deckDictionary.at(variant), expected);
    }
    EXPECT_EQ(Paytables::FromValueName("DeucesWildBonusPoker"), std::nullopt);
    EXPECT_EQ(Paytables::ValueName(Variant{23}), "");
}

TEST_F(PaytableSets, TheMultiHandSetDiffersOnlyInThesePays) {
    // Pays for a bet of 5, in the row order of the multi-hand set. A variant belongs here exactly
    // when its rows differ from the spin set's.
    const std::map<Variant, std::vector<int>> paysAtFullBet = {
        {Variant::DoubleDoubleBonusPoker, {4000, 250, 2000, 800, 800, 400, 250, 45, 25, 20, 15, 5, 5}},
        {Variant::DeucesWild, {4000, 1000, 125, 75, 45, 25, 15, 10, 10, 5}},
        {Variant::JacksOrBetter, {4000, 250, 125, 45, 30, 20, 15, 10, 5}},
        {Variant::BonusDeucesWild, {4000, 2000, 1000, 125, 400, 200, 100, 45, 20, 20, 15, 5, 5}},
        {Variant::BonusPoker, {4000, 275, 400, 200, 125, 35, 25, 20, 15, 10, 5}},
        {Variant::TripleDoubleBonusPoker, {4000, 4000, 2000, 800, 400, 250, 250, 45, 30, 20, 10, 5, 5}},
        {Variant::SuperDoubleDoubleBonusPoker, {4000, 250, 2000, 1600, 800, 800, 800, 400, 250, 40, 25, 20, 15, 5, 5}},
        {Variant::DoubleBonusDeucesWild, {4000, 2000, 1000, 125, 800, 250, 100, 60, 20, 15, 10, 5, 5}},
        {Variant::JokerPoker, {20000, 4000, 1000, 500, 250, 85, 35, 25, 15, 10, 5, 5}},
        {Variant::BonusPokerDeluxe, {4000, 250, 400, 45, 30, 20, 15, 5, 5}},
        {Variant::WhiteHotAces, {4000, 250, 1200, 600, 250, 35, 25, 20, 15, 5, 5}},
    };
    for (const auto& [variant, rows] : multi.paytablesDictionary) {
        SCOPED_TRACE(Paytables::ValueName(variant));
        const PaytableRows& spinRows = spin.paytablesDictionary.at(variant);
        // Both sets must pay the same categories, though their rows may be ordered differently.
        EXPECT_TRUE(std::ranges::is_permutation(rows, spinRows, {}, &PaytableRow::type, &PaytableRow::type));
        EXPECT_EQ(rows != spinRows, paysAtFullBet.contains(variant));

        std::vector<int> pays;
        for (const PaytableRow& row : rows) {
            pays.push_back(row.payColumn5);
            EXPECT_TRUE(HandNames::namesDictionary.contains(row.name)) << static_cast<int>(row.type);
        }
        if (paysAtFullBet.contains(variant)) {
            EXPECT_EQ(pays, paysAtFullBet.at(variant));
        }
    }
}

TEST_F(PaytableSets, LookUpsAnswerForEveryBetAndForACategoryWithoutARow) {
    const PayLookup lookup(spin.paytablesDictionary.at(Variant::JacksOrBetter));
    const auto paysForBets0To6 = [&](Type type) {
        std::vector<int> pays;
        for (int bet = 0; bet <= 6; ++bet) pays.push_back(lookup.Credits(type, bet));
        return pays;
    };
    // The royal flush pays 250 a coin up to 4 coins, then jumps to 4000 instead of 1250. Bets of 0
    // and 6 pay nothing.
    EXPECT_THAT(paysForBets0To6(Type::RoyalFlush), ElementsAre(0, 250, 500, 750, 1000, 4000, 0));
    EXPECT_THAT(paysForBets0To6(Type::FourOfAKind), ElementsAre(0, 25, 50, 75, 100, 125, 0));
    EXPECT_EQ(lookup.UpperCaseName(Type::FourOfAKind), "4 OF A KIND");
    EXPECT_EQ(lookup.DisplayName(Type::FourOfAKind), "4 of a Kind");
    EXPECT_EQ(lookup.Position(Type::FourOfAKind), 2);

    // Jacks or Better has no row for these, and the lookup must answer with zeros and empty names
    // instead of throwing.
    for (const Type unpaid : {Type::None, Type::FiveAces}) {
        EXPECT_THAT(paysForBets0To6(unpaid), testing::Each(0));
        EXPECT_EQ(lookup.UpperCaseName(unpaid), "");
        EXPECT_EQ(lookup.DisplayName(unpaid), "");
        EXPECT_EQ(lookup.Position(unpaid), 0);
    }
}

TEST(HandNames, ADisplayNameDiffersFromItsUpperCaseNameOnlyInCase) {
    // Takes unsigned char because std::toupper is undefined for negative values, which a plain
    // char can hold.
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    for (const auto& [name, display] : HandNames::namesDictionary) {
        EXPECT_TRUE(std::ranges::equal(name, display, {}, upper, upper)) << name << " is shown as " << display;
    }
}

}  // namespace
