#pragma once

#include <vector>

#include "tables/cards/HandView.h"

/// A card of a further hand, which follows the holds of the main hand.
class UICardMulti : public CardView {
public:
    UICardMulti() : CardView(CardFacesMulti::sprites) {}
};

/// A card of the main hand.
class UIMainCardMulti : public MainCardView {
public:
    UIMainCardMulti() : MainCardView(CardFacesMulti::sprites) {}
};

/// One of the further hands, which lies under a cover while it is not in play.
class UIHandMulti : public HandView {
public:
    engine::SceneObject* faderHolder = nullptr;
    /// Under `faderHolder`, one for each colour theme.
    std::vector<engine::SceneObject*> faders;

    void Activate() override;
    void Deactivate() override;
    void UpdateCardBacks();

private:
    void OnStart() override;
};

/// The main hand, whose cards can be held from the start of the deal. The badge of a win follows the last card.
class UIMainHandMulti : public MainHandView {
public:
    void ShowDeal(const Hand& cardIds, float speed);
    void ShowDraw(const Hand& cardIds, float speed);
    bool HasWinningHand() const { return hasCombination; }
    void UpdateCardBacks();
};
