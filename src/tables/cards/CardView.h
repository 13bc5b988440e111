#pragma once

#include <vector>

#include "engine/graphics/Image.h"
#include "engine/input/PointerTarget.h"
#include "tables/cards/CardFaces.h"

class TableCore;

/// One card on a table. A card that has a back turns over, with a sound; one that has none, as on the spin table,
/// keeps showing its last face.
class CardView : public engine::Component {
public:
    static constexpr int kFaceDown = -1;

    /// Has the face's image.
    engine::SceneObject* faceImage = nullptr;
    engine::SceneObject* backImage = nullptr;
    /// Under `backImage`, one for each colour theme.
    std::vector<engine::SceneObject*> cardBacks;
    /// Stands in for the table's faces, on a card that is too small for them.
    const CardSprites* ownFaces = nullptr;
    bool isHolded = false;

    void FlipInstant(int id);
    /// Takes the face at once and shows it after the delay. A later flip does not cancel this one.
    void Flip(int id, float flipDelay);
    virtual void Reset() { isHolded = false; }
    void UpdateCardBack();

    /// These mirror a hold of the main hand.
    void Hold(int cardID);
    void Unhold();

protected:
    explicit CardView(engine::Static<CardSprites>& faces) : faces_(faces) {}

    void OnCreate() override;

private:
    engine::Routine FlipCard(float delay);
    void SetFace(int id);
    void TurnUp();
    void TurnDown();

    engine::Static<CardSprites>& faces_;
    bool noSound_ = false;
};

/// A card of the main hand, which the player holds and releases by touching it.
class MainCardView : public CardView {
public:
    TableCore* gameCore = nullptr;
    /// Its place in the hand, from 0.
    int index = 0;
    engine::SceneObject* holdLabel = nullptr;
    bool isHoldable = false;

    void Reset() override;
    /// Toggles the hold.
    void Hold();
    /// The same, but only while the card is holdable.
    void SelectCard();
    void OnPointerEnter() { SelectCard(); }

    /// Uncovers or covers the other hands' cards at this place, on a table that has plates.
    virtual void TogglePlate(bool /*open*/) {}

protected:
    using CardView::CardView;

private:
    void OnCreate() override;
};

/// Passes the finger on to a main card. It answers to entering alone, so that a tap toggles once and a drag across the
/// hand toggles each card.
class CardTapArea : public engine::PointerTarget {
public:
    explicit CardTapArea(MainCardView& card) : card_(card) {}

    bool IsInteractable() const override { return card_.isHoldable; }
    void OnPointerEnter() override { card_.OnPointerEnter(); }

private:
    MainCardView& card_;
};
