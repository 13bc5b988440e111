#pragma once

#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "lobby/shop/CoinShop.h"

class ShopModule;
class SpecialOfferShopModule;

/// The coin shop of the lobby and of both tables, with a tile for each pack, the golden bucket and the special offer.
class ShopPopupNew : public CoinShop {
public:
    engine::SceneObject* WatchVideoButton = nullptr;
    engine::SceneObject* WatchVideoInactive = nullptr;
    engine::SceneObject* CollectCoinsButton = nullptr;
    engine::SceneObject* CollectCoinsCooldown = nullptr;
    SpecialOfferShopModule* liveOpsModule = nullptr;
    std::vector<ShopModule*> shopModules;
    engine::Text* collectCoinsText = nullptr;
    engine::Text* collectCoinsCooldownText = nullptr;
    /// May be absent, and is never shown.
    engine::Text* infoNoPurchaseiPad = nullptr;
    /// The row of tiles, and the room that it would leave for a camera cut-out.
    engine::HorizontalLayoutGroup* contentLayoutGroup = nullptr;
    int dynamicIslandPaddingDistance = 130;

    void ShopModuleButtonPressed(const std::string& productID) { SetBusy(Buy(productID)); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnProductPurchased(const PurchaseEvent& purchase) override;

    bool Sells(const std::string& productID) const override;
    void SetShopButtonsActive(bool active) override;
    void ShowVideoButton(bool ready) override;
    void UpdateCollectFreeCoinsButton() override;
    void UpdateInfoText() override;
    void OnGiftCollected() override;
    void OnVideoWatched() override;
    void UpdateSpecialOffer();
};
