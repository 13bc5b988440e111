#pragma once

#include "tables/cards/HandView.h"

/// A cell of an outer row, of a reel or of a payline's marker.
class UICard : public CardView {
public:
    UICard() : CardView(CardFaces::sprites) {}
};

/// A card of the dealt row. Its plates cover the cells above and below it until it is held.
class UIMainCard : public MainCardView {
public:
    engine::SceneObject* plateTop = nullptr;
    engine::SceneObject* plateCenter = nullptr;
    engine::SceneObject* plateBottom = nullptr;
    engine::SceneObject* tapArea = nullptr;

    UIMainCard() : MainCardView(CardFaces::sprites) {}

    void TogglePlate(bool open) override;
};

/// An outer row. It never shows a badge: the paylines do.
class UIHand : public HandView {
public:
    void ShowPaytableModule(float) override {}
};

/// The dealt row, whose badge names a hand that pays as it was dealt.
class UIMainHand : public MainHandView {
public:
    void ShowDeal(const Hand& cardIds, float speed, bool turbo, bool stopPressed);
    void DealDone() { SetHoldable(true); }
    void ShowDraw(const Hand& cardIds, float speed) { TurnDrawnCards(cardIds, speed); }
};
