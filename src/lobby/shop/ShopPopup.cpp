/*
 * Supplies the older shop's part of `CoinShop`: only coin packs count as its goods, and its
 * buttons fade through `StandardButton` instead of being swapped.
 */
#include "lobby/shop/ShopPopup.h"

#include "lobby/gift/GiftStatus.h"
#include "lobby/shop/StandardButton.h"
#include "services/purchase/Products.h"

bool ShopPopup::Sells(const std::string& productID) const {
    return Products::FindCoinPack(productID) != nullptr;
}

void ShopPopup::SetShopButtonsActive(bool active) {
    for (StandardButton* button : {ItemButton1, ItemButton2, ItemButton3, ItemButton4, ItemButton5, ItemButton6}) {
        button->SetUsable(active);
    }
}

void ShopPopup::ShowVideoButton(bool ready) {
    WatchVideoButton->SetUsable(ready);
}

void ShopPopup::UpdateCollectFreeCoinsButton() {
    // `CoinShop::Update` calls this every frame, which keeps the label current while the shop is
    // open.
    CollectCoinsText->text = GiftStatus::Label();
}

void ShopPopup::BuyPack(const std::string& productID) {
    PlayClick();
    Buy(productID);
}
