#pragma once

#include <vector>

#include "engine/graphics/Text.h"
#include "engine/scene/SceneObject.h"

/// What both the popup and the shop's tile show of the current special offer.
struct SpecialOfferView {
    engine::Text* timerText = nullptr;
    engine::Text* coinsBaseText = nullptr;
    engine::Text* bonusText = nullptr;
    engine::Text* coinsNewText = nullptr;
    /// On the buy button, and on its stand-in.
    engine::Text* priceText1 = nullptr;
    engine::Text* priceText2 = nullptr;
    /// Indexed by `CoinIconIdSelector`.
    std::vector<engine::SceneObject*> coinIcons;

protected:
    void ShowTerms(const char* bonusSign) const;
    void ShowTimer() const;
};
