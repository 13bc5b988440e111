#pragma once

#include <array>
#include <span>
#include <vector>

#include "rules/Cards.h"
#include "rules/HandCombinations.h"
#include "rules/Paytables.h"

/// Classifies five cards for a game variant: the first category of the variant's priority list whose test holds.
/// Wild cards are counted, never substituted. A call allocates nothing and replaces all that the last one left.
class HandDetector {
public:
    /// The number of wild cards in the most recent hand.
    int currNumberOfWildcards = 0;

    /// `None` for a hand that wins nothing, and for every hand of a variant that has no priority list.
    HandCombinations::Type DetectHand(const Hand& inputHand, Paytables::PaytableType paytableType);

    /// The hand with the wild marker for each wild card; counts them in `currNumberOfWildcards`.
    Hand SortOutWildCards(Hand hand);

    static int GetNumberOfCardsByValue(int value, std::span<const int> hand);

    // The working views of the most recent hand. They are built when asked for, so that a classification does not
    // pay for them: the hand as it was given; its codes ascending, with a wild marker for each wild card at the end;
    // the ranks of those codes ascending, the markers again at the end; and both without their markers.
    const Hand& rawHand() const { return rawHand_; }
    Hand orderedHand() const;
    Hand valueHand() const;
    std::vector<int> orderedHandNoDeuces() const;
    std::vector<int> valueHandNoDeuces() const;

    // The priority lists, applied to the hand of the most recent `DetectHand`.
    HandCombinations::Type PTDoubleDoubleBonusPoker() const;
    HandCombinations::Type PTDeucesWild() const;
    HandCombinations::Type PTJacksOrBetter() const;
    HandCombinations::Type PTBonusDeucesWild() const;
    HandCombinations::Type PTBonusPoker() const;
    HandCombinations::Type PTTripleDoubleBonusPoker() const;
    HandCombinations::Type PTSuperDoubleDoubleBonusPoker() const;
    HandCombinations::Type PTDeucesAndJokerPoker() const;
    HandCombinations::Type PTDoubleBonusDeucesWild() const;
    HandCombinations::Type PTTripleDoubleDrawPoker() const;
    HandCombinations::Type PTDoubleBonusPoker() const;
    HandCombinations::Type PTTensOrBetter() const;
    HandCombinations::Type PTJokerPoker() const;
    HandCombinations::Type PTSuperBonusDeucesWild() const;
    HandCombinations::Type PTDoubleDoubleDrawPoker() const;
    HandCombinations::Type PTDoubleDoubleBonusPokerPlus() const;
    HandCombinations::Type PTBonusPokerDeluxe() const;
    HandCombinations::Type PTDoubleJackpotPoker() const;
    HandCombinations::Type PTTripleDeucesWild() const;
    HandCombinations::Type PTDoubleDoubleAcesAndFaces() const;
    HandCombinations::Type PTAcesAndFaces() const;
    HandCombinations::Type PTWhiteHotAces() const;
    HandCombinations::Type PTDeucesWildBonusPoker() const;

    // The tests, about the same hand. They are made for their place in a list, so some are false for a hand with so
    // many wild cards that a better category has already taken it.
    bool IsRoyalFlush() const;
    bool IsNaturalRoyalFlush() const;
    bool IsWildRoyalFlush() const;
    bool IsSequentialRoyalFlush() const;
    bool IsLoRoyalFlush() const;
    bool IsStraightFlush() const;
    bool IsFlush() const;
    bool IsStraight() const;
    bool IsLowAceStraight() const;

    bool Is5OfAKind() const;
    bool Is5OfAKindWith1Deuce() const;
    bool Is5Aces() const;
    bool Is53s4s5s() const;
    bool Is56sThrueKings() const;

    bool Is4Deuces() const;
    bool IsFourDeuces() const;
    bool Is4DeucesWithAce() const;
    bool IsFourDeucesWithAce() const;
    bool Is4DeucesWithJoker() const;

    bool Is4OfAKind() const;
    bool Is4Aces() const;
    bool Is4AcesWithAny234() const;
    bool Is4AcesWithAnyJQK() const;
    bool Is4AcesOr8s() const;
    bool Is42s3s4s() const;
    bool Is42s3s4sWithAce234() const;
    bool Is45sThruKings() const;
    bool Is45sThruKingsPlusAce() const;
    bool is4JsQsKs() const;
    bool Is4JsQsKsWithAceKQJ() const;
    bool Is42sThru10s() const;
    bool Is45sThru10s() const;
    bool Is4Sevens() const;

    bool IsFullHouse() const;
    bool IsThreeOfAKind() const;
    bool Is35sThruKingsPlusAce() const;
    bool IsTwoPair() const;
    bool IsPairOfAces() const;
    bool IsKingsOrBetter() const;
    bool IsJacksOrBetter() const;
    bool IsTensOrBetter() const;

    // Tests that some variants know by another name.
    bool IsHiRoyalFlush() const { return IsRoyalFlush(); }
    bool IsRoyalFlushWithJoker() const { return IsWildRoyalFlush(); }
    bool IsFiveAces() const { return Is5Aces(); }
    bool IsFive345() const { return Is53s4s5s(); }
    bool IsFive6K() const { return Is56sThrueKings(); }
    bool IsFour2sThru10s() const { return Is42sThru10s(); }
    bool Is4DeucesThru10s() const { return Is42sThru10s(); }

private:
    /// A set of ranks, one bit each, the deuce lowest.
    using Ranks = unsigned;

    void Read(const Hand& hand);

    /// The ranks of which the hand has that many natural cards.
    Ranks AtLeast(int count) const;
    Ranks Exactly(int count) const;

    /// The ranks that come to that many cards when all the wild cards join them.
    Ranks AtLeastWithWilds(int count) const;
    Ranks ExactlyWithWilds(int count) const;

    bool HasOnly(Ranks ranks) const;
    bool HasOneSuit() const;

    Hand rawHand_{};
    std::array<Ranks, cards::kHandSize + 2> ranksByCount_{};  ///< `AtLeast` of 0 to 6.
    unsigned suits_ = 0;                                      ///< Of the natural cards, one bit each.
};
