#pragma once

#include <array>

#include "engine/graphics/Text.h"
#include "tables/multi/MultiViews.h"

/// One card of the recommended hold: its face where the trainer holds it, else the theme's back.
class TrainerCard : public UICardMulti {
public:
    void Show(int cardId);
};

/// Shows how the trainer rated the last hold: a banner for an optimal one, or else the hold that it recommends, which
/// is enlarged while the player presses on it. The banners make way for the main hand's badge.
class TrainerUI : public engine::Component {
public:
    /// The banners for one optimal hold, for several in a row, and for any other hold.
    engine::SceneObject* optimal1 = nullptr;
    engine::SceneObject* optimal2 = nullptr;
    engine::SceneObject* notOptimal = nullptr;
    engine::Text* optimalInARowText = nullptr;
    std::array<TrainerCard*, cards::kHandSize> smallCards{};

    engine::SceneObject* zoomHolder = nullptr;
    std::array<TrainerCard*, cards::kHandSize> zoomCards{};
    /// Hints that the banner can be pressed, until it has been once.
    engine::SceneObject* zoomIcon = nullptr;

    /// Where each banner goes when the main hand has won.
    float optimal1RightPosX = 264;
    float optimal2RightPosX = 318;
    float notOptimalRightPosX = 416;

    void ShowOptimal(int inARow, bool mainHandWon);
    /// `cardIds` has `CardView::kFaceDown` where the trainer discards.
    void ShowNotOptimal(const Hand& cardIds, bool mainHandWon);
    void Hide();

    void ShowZoomCards();
    void HideZoomCards() { zoomHolder->SetActive(false); }
    void UpdateCardBacks();

    void PressDown();
    void PressUp() { HideZoomCards(); }

private:
    void ShowBanner(engine::SceneObject& banner, float x);

    Hand cardIds_{};
};
