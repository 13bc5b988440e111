#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "rules/Cards.h"
#include "rules/PaytableRow.h"

/// The deck, the title and the pays of every game variant, as the spin table offers them. A set is empty until `Int`
/// fills it, and is only read from then on.
class Paytables {
public:
    /// The game variants. Whether one plays with wild cards is decided by its deck alone.
    enum class PaytableType {
        DoubleDoubleBonusPoker,
        DeucesWild,
        JacksOrBetter,
        BonusDeucesWild,
        BonusPoker,
        TripleDoubleBonusPoker,
        SuperDoubleDoubleBonusPoker,
        DeucesAndJokerPoker,
        DoubleBonusDeucesWild,
        TripleDoubleDrawPoker,
        DoubleBonusPoker,
        TensOrBetter,
        JokerPoker,
        SuperBonusDeucesWild,
        DoubleDoubleDrawPoker,
        DoubleDoubleBonusPokerPlus,
        BonusPokerDeluxe,
        DoubleJackpotPoker,
        TripleDeucesWild,
        DoubleDoubleAcesAndFaces,
        AcesAndFaces,
        WhiteHotAces,
        SuperAcesBonusPoker,
    };

    /// A variant's name as it is spelled above, such as "JacksOrBetter"; empty for a value that is no variant.
    static std::string_view ValueName(PaytableType variant);
    static std::optional<PaytableType> FromValueName(std::string_view name);

    virtual ~Paytables() = default;

    void Int();

    PaytableRows PaytableDoubleDoubleBonusPoker;
    PaytableRows PaytableDeucesWild;
    PaytableRows PaytableJacksOrBetter;
    PaytableRows PaytableBonusDeucesWild;
    PaytableRows PaytableBonusPoker;
    PaytableRows PaytableTripleDoubleBonusPoker;
    PaytableRows PaytableSuperDoubleDoubleBonusPoker;
    PaytableRows PaytableDeucesAndJokerPoker;
    PaytableRows PaytableDoubleBonusDeucesWild;
    PaytableRows PaytableTripleDoubleDrawPoker;
    PaytableRows PaytableDoubleBonusPoker;
    PaytableRows PaytableDeucesWildBonusPoker;  ///< No variant selects it.
    PaytableRows PaytableJokerPoker;
    PaytableRows PaytableSuperBonusDeucesWild;
    PaytableRows PaytableDoubleDoubleDrawPoker;
    PaytableRows PaytableDoubleDoubleBonusPokerPlus;
    PaytableRows PaytableBonusPokerDeluxe;
    PaytableRows PaytableDoubleJackpotPoker;
    PaytableRows PaytableTripleDeucesWild;
    PaytableRows PaytableDoubleDoubleAcesAndFaces;
    PaytableRows PaytableAcesAndFaces;
    PaytableRows PaytableWhiteHotAces;
    PaytableRows PaytableTensOrBetter;
    PaytableRows PaytableSuperAcesBonusPoker;

    Deck deckStandard;
    Deck deckJoker;
    Deck deckDeucesWild;
    Deck deckDeucesAndJoker;

    std::map<PaytableType, Deck> deckDictionary;
    std::map<PaytableType, std::string> namesDictionary;
    std::map<PaytableType, PaytableRows> paytablesDictionary;

protected:
    virtual void FillRows();

private:
    void FillDecks();
};
