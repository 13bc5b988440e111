#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "rules/Cards.h"

/// Card faces, indexed by card code.
using CardSprites = std::vector<engine::Sprite>;

/// Where each face lies in such a list.
// clang-format off
enum CardFaceSlot {
    SpadeTwo, SpadeThree, SpadeFour, SpadeFive, SpadeSix, SpadeSeven, SpadeEight,
    SpadeNine, SpadeTen, SpadeJack, SpadeQueen, SpadeKing, SpadeAce,
    HeartTwo, HeartThree, HeartFour, HeartFive, HeartSix, HeartSeven, HeartEight,
    HeartNine, HeartTen, HeartJack, HeartQueen, HeartKing, HeartAce,
    DiamondTwo, DiamondThree, DiamondFour, DiamondFive, DiamondSix, DiamondSeven, DiamondEight,
    DiamondNine, DiamondTen, DiamondJack, DiamondQueen, DiamondKing, DiamondAce,
    ClubTwo, ClubThree, ClubFour, ClubFive, ClubSix, ClubSeven, ClubEight,
    ClubNine, ClubTen, ClubJack, ClubQueen, ClubKing, ClubAce,
    SpadeWildTwo, HeartWildTwo, DiamondWildTwo, ClubWildTwo, Joker,
};
// clang-format on
static_assert(HeartTen == cards::Natural(cards::Ten, cards::Hearts) && Joker == cards::kJoker);

/// Publishes a table's faces to its card views when it is created. Each `Table` has a list of its own.
template <class Table>
class CardFaceList : public engine::Component {
public:
    static inline engine::Static<CardSprites> sprites;

    CardSprites faces;

private:
    void OnCreate() override { sprites = faces; }
};

class CardFaces : public CardFaceList<CardFaces> {};
class CardFacesMulti : public CardFaceList<CardFacesMulti> {};
