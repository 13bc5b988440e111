#pragma once

#include "lobby/shop/CoinShop.h"

class StandardButton;

/// The older shop: six fixed packs, the gift and the video, without analytics. No scene places it.
class ShopPopup : public CoinShop {
public:
    StandardButton* WatchVideoButton = nullptr;
    StandardButton* CollectCoinsButton = nullptr;
    StandardButton* ItemButton1 = nullptr;
    StandardButton* ItemButton2 = nullptr;
    StandardButton* ItemButton3 = nullptr;
    StandardButton* ItemButton4 = nullptr;
    StandardButton* ItemButton5 = nullptr;
    StandardButton* ItemButton6 = nullptr;
    engine::Text* CollectCoinsText = nullptr;
    /// For a scene that has them; the shop leaves both as the scene has them.
    engine::SceneObject* dealButton = nullptr;
    engine::Text* dealButtonText = nullptr;

    void Item1ButtonPressed() { BuyPack("pack1"); }
    void Item2ButtonPressed() { BuyPack("pack2"); }
    void Item3ButtonPressed() { BuyPack("pack3"); }
    void Item4ButtonPressed() { BuyPack("pack4"); }
    void Item5ButtonPressed() { BuyPack("pack5"); }
    void Item6ButtonPressed() { BuyPack("pack6"); }

private:
    bool Sells(const std::string& productID) const override;
    void SetShopButtonsActive(bool active) override;
    void ShowVideoButton(bool ready) override;
    void UpdateCollectFreeCoinsButton() override;
    static void BuyPack(const std::string& productID);
};
