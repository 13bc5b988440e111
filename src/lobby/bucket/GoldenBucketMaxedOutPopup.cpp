/*
 * Shows what the bucket holds, sells it and pays it out. `Show` activates the object and fills it
 * in through `Init`, which runs again on each change that `BucketHandler::Watch` reports while the
 * popup is enabled. `BuyButtonPressed` starts a purchase; `OnProductPurchased` closes the popup,
 * claims the purchase, pays and announces the coins, and only then empties the bucket.
 */
#include "lobby/bucket/GoldenBucketMaxedOutPopup.h"

#include "lobby/CoinText.h"
#include "lobby/GotCoinsPopup.h"
#include "lobby/bucket/GoldenBucket.h"
#include "lobby/bucket/GoldenBucketInfoPopup.h"
#include "lobby/shop/StorePrice.h"
#include "online/clock/ZDNetwork.h"
#include "online/save/PlayFabDataSync.h"
#include "services/ORV.h"
#include "services/purchase/OwedPurchases.h"
#include "services/purchase/Products.h"
#include "state/GlobalsAccessor.h"

void GoldenBucketMaxedOutPopup::Show() {
    instance->Object().SetActive(true);
    instance->Init();
}

std::string GoldenBucketMaxedOutPopup::storeID() {
    return BucketHandler::StoreID();
}

void GoldenBucketMaxedOutPopup::OnEnable() {
    StorePopup::OnEnable();
    // The price on the button must be that of the product which a press would buy.
    BucketHandler::Watch({WhileEnabled(), [this] { Init(); }});
}

void GoldenBucketMaxedOutPopup::Init() {
    coinAmountText->text = CoinText(BucketHandler::BucketCoinValue());
    bucket->Init();
    maxBadge->SetActive(BucketHandler::BucketMaxedOut());
    ActivateButton(ORV::purchase().isReady);
}

void GoldenBucketMaxedOutPopup::ActivateButton(bool active) {
    buyButton->SetInteractable(active);
    ShowStorePrice(storeID(), buyButtonTexts);
}

void GoldenBucketMaxedOutPopup::OnInitialised() {
    ActivateButton(ORV::purchase().isReady && ZDNetwork::InternetReachable());
}

void GoldenBucketMaxedOutPopup::Hide() {
    BucketHandler::RemoveListenerMaxedOutPopup();
    SetBusy(false);
    Popup::Hide();
}

void GoldenBucketMaxedOutPopup::BuyButtonPressed() {
    PlayClick();
    // The loader follows the result of `Buy`, and is taken down again by `OnProductPurchased` or
    // `Hide`.
    SetBusy(Buy(storeID()));
}

void GoldenBucketMaxedOutPopup::InfoButtonPressed() {
    PlayClick();
    GoldenBucketInfoPopup::Show();
}

void GoldenBucketMaxedOutPopup::OnProductPurchased(const PurchaseEvent& purchase) {
    SetBusy(false);
    // Another product's purchase takes the loader down, but leaves the popup open and the bucket
    // as it is.
    if (!Products::IsBucket(purchase.product.id)) return;
    Hide();
    // A purchase that is not claimed here has closed the popup, but pays nothing and does not
    // empty the bucket.
    if (!OwedPurchases::Claim(purchase)) return;

    BucketHandler::RewardBucketPurchase();
    engine::Audio::Play(AudioNames::SND_ADD_COINS);
    // `Show` only announces, so the coins are booked above. Both steps read the bucket's current
    // value, and would see the minimum if `BucketPurchased` ran first.
    gotCoinsPopup->Show(BucketHandler::BucketCoinValue());
    BucketHandler::BucketPurchased();
    GlobalsAccessor::SetFirstPurchaseDone(true);
    // The upload within `BucketPurchased` came before the first-purchase flag was set, so another
    // follows it.
    ZDPlayfab::PlayFabDataSync::UploadSavedPrefKeys();
    OnBucketPurchased->Raise();
}
