#pragma once

#include "lobby/liveops/SpecialOfferView.h"
#include "lobby/shop/ShopTile.h"

/// The special offer's tile in the coin shop, which shows it only while the offer runs.
class SpecialOfferShopModule : public ShopTile, public SpecialOfferView {
public:
    /// A second copy of the bonus line, for a tile that has one.
    engine::Text* bonusShadowText = nullptr;

private:
    void OnEnable() override;
    void Update() override { ShowTimer(); }
    void UpdateUI() override;
    std::string ProductID() const override;
};
