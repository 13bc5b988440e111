#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "rules/Cards.h"

/// Card faces, indexed by card code.
using CardSprites = std::vector<engine::Sprite>;

/// Where the faces lie in such a list.
enum CardFaceSlot {
    SpadeTwo = cards::Natural(cards::Deuce, cards::Spades),
    SpadeAce = cards::Natural(cards::Ace, cards::Spades),
    HeartTwo,
    HeartAce = cards::Natural(cards::Ace, cards::Hearts),
    DiamondTwo,
    DiamondAce = cards::Natural(cards::Ace, cards::Diamonds),
    ClubTwo,
    ClubAce = cards::Natural(cards::Ace, cards::Clubs),
    SpadeWildTwo,
    HeartWildTwo,
    DiamondWildTwo,
    ClubWildTwo,
    Joker,
};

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
