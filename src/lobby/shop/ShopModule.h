#pragma once

#include "lobby/shop/ShopTile.h"
#include "lobby/shop/StorePrice.h"

/// The tile of a coin pack.
class ShopModule : public ShopTile {
public:
    std::string purchaseID;
    /// On the buy button, and on its stand-in.
    engine::Text* priceText1 = nullptr;
    engine::Text* priceText2 = nullptr;

private:
    std::string ProductID() const override { return purchaseID; }

    void UpdateUI() override {
        ShopTile::UpdateUI();
        priceText2->text = priceText1->text = StorePrice(purchaseID).value_or(priceText1->text);
    }
};
