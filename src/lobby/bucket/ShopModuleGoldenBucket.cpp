/*
 * Draws the bucket's shop tile from `BucketHandler`. Product, price, coins and badge are read
 * afresh in each `UpdateUI`, which the watch set up in `OnEnable` runs again.
 */
#include "lobby/bucket/ShopModuleGoldenBucket.h"

#include "lobby/CoinText.h"
#include "lobby/bucket/GoldenBucket.h"
#include "lobby/bucket/GoldenBucketInfoPopup.h"
#include "lobby/shop/StorePrice.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "services/ORV.h"

std::string ShopModuleGoldenBucket::storeID() {
    return BucketHandler::StoreID();
}

void ShopModuleGoldenBucket::OnEnable() {
    ShopTile::OnEnable();
    BucketHandler::Watch({WhileEnabled(), [this] { UpdateUI(); }});
}

void ShopModuleGoldenBucket::UpdateUI() {
    ShopTile::UpdateUI();
    bucket->Init();
    ShowStorePrice(storeID(), priceTexts);
    maxBadge->SetActive(BucketHandler::BucketMaxedOut());
    coinsText->text = CoinText(BucketHandler::BucketCoinValue());
    // Buying needs both a ready store and a connection, and this is judged only when `UpdateUI`
    // runs.
    ActivateButton(ORV::purchase().isReady && platform::Get<platform::Device>().IsInternetReachable());
}

void ShopModuleGoldenBucket::InfoButtonPressed() {
    PlayClick();
    GoldenBucketInfoPopup::Show();
}
