/*
 * A shop tile whose product is whatever `BucketHandler` names at the moment; the price shown and
 * `ProductID` both go through `storeID`, so they refer to the same product.
 */
#pragma once

#include <vector>

#include "engine/graphics/Text.h"
#include "lobby/shop/ShopTile.h"

class GoldenBucket;

/// The bucket's tile in the coin shop.
class ShopModuleGoldenBucket : public ShopTile {
public:
    engine::SceneObject* maxBadge = nullptr;
    engine::Text* coinsText = nullptr;
    GoldenBucket* bucket = nullptr;
    std::vector<engine::Text*> priceTexts;

    static std::string storeID();
    void SetupModule() { UpdateUI(); }
    void InfoButtonPressed();

private:
    void OnEnable() override;
    void UpdateUI() override;
    std::string ProductID() const override { return storeID(); }
};
