/*
 * Fits the shared coin shop to a layout of tiles, where a usable object is swapped for an inactive
 * one. `CoinShop` decides when the buttons, the texts and the gift are refreshed, and the
 * overrides here decide how they look. A purchase is first handed to the base class for payment,
 * and then a refresh of the player's segment is scheduled.
 */
#include "lobby/shop/ShopPopupNew.h"

#include "engine/core/Time.h"
#include "lobby/CoinText.h"
#include "lobby/ads/RewardedVideo.h"
#include "lobby/gift/CoinGift.h"
#include "lobby/gift/GiftStatus.h"
#include "lobby/liveops/LiveOpsPackData.h"
#include "lobby/liveops/SpecialOfferShopModule.h"
#include "lobby/shop/ShopModule.h"
#include "online/clock/ZDTime.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/purchase/Products.h"

namespace {

constexpr int kFrameRateInShop = 60;
constexpr int kFrameRateElsewhere = 30;

}  // namespace

void ShopPopupNew::OnEnable() {
    CoinShop::OnEnable();
    // The frame rate belongs to the whole application, so `OnDisable` has to bring it back to 30
    // when the shop goes away.
    engine::Time::targetFrameRate = kFrameRateInShop;
}

void ShopPopupNew::OnDisable() {
    engine::Time::targetFrameRate = kFrameRateElsewhere;
}

void ShopPopupNew::OnProductPurchased(const PurchaseEvent& purchase) {
    CoinShop::OnProductPurchased(purchase);
    RefreshSegmentSoon();
}

bool ShopPopupNew::Sells(const std::string& productID) const {
    // `CoinShop` redeems only what passes this test, so a kind of product missing here would get
    // no coins from this shop.
    return Products::FindCoinPack(productID) || Products::IsOffer(productID) || Products::IsBucket(productID);
}

void ShopPopupNew::SetShopButtonsActive(bool active) {
    for (ShopModule* module : shopModules) module->ActivateButton(active);
    liveOpsModule->ActivateButton(active);
}

void ShopPopupNew::ShowVideoButton(bool ready) {
    WatchVideoButton->SetActive(ready);
    WatchVideoInactive->SetActive(!ready);
}

void ShopPopupNew::UpdateCollectFreeCoinsButton() {
    const auto obstacle = GiftStatus::Obstacle();
    const int remaining = CoinGift::getInstance().getRemainingSeconds();
    // An obstacle outranks the countdown: the cooldown object then shows the obstacle's text, even
    // at 0 seconds left. Without one, 90 seconds left show as a formatted time, and 0 brings up
    // the collect button.
    const bool ready = !obstacle && remaining == 0;
    CollectCoinsButton->SetActive(ready);
    CollectCoinsCooldown->SetActive(!ready);
    collectCoinsText->text = "COLLECT\n" + CoinText(CoinGift::coinsPerGift);
    collectCoinsCooldownText->text = obstacle.value_or(ZDTime::FormatTimeForTimer(remaining));
}

void ShopPopupNew::UpdateInfoText() {
    CoinShop::UpdateInfoText();
    infoNoPurchase->text = "100<sprite=0> = $1.00 Game Dollar<sprite=1>Any Purchase Removes Ads";
    if (infoNoPurchaseiPad) infoNoPurchaseiPad->Object().SetActive(false);
    // This method runs when the shop opens and after a purchase, so the offer's tile appears or
    // disappears at those moments.
    UpdateSpecialOffer();
}

void ShopPopupNew::UpdateSpecialOffer() {
    liveOpsModule->Object().SetActive(LiveOpsPackData::PackIsActive());
}

void ShopPopupNew::OnGiftCollected() {
    FirebaseEventCreator::LogEvent("bonus_collected");
}

void ShopPopupNew::OnVideoWatched() {
    RewardedVideo::ReportWatched("store");
    RewardedVideo::CheckForPrivacyPopupOnceCollected();
}
