/*
 * Opens a coin shop and turns gifts, rewarded videos and purchases into coins. `Show` sets the
 * buttons from the state of the store and the network, and keeps the caller's callback, which runs
 * after coins have been granted. The answers of the store and of the ads come as events that are
 * bound in `OnEnable`, so they are heard only while the shop is enabled. The large indicator,
 * switched by `SetBusy`, marks a purchase or a video under way and keeps the close button from
 * working.
 */
#include "lobby/shop/CoinShop.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "lobby/GotCoinsPopup.h"
#include "lobby/ads/RewardedVideo.h"
#include "lobby/gift/CoinGift.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "services/ORV.h"
#include "services/purchase/OwedPurchases.h"
#include "state/GlobalsAccessor.h"
#include "toolkit/Format.h"

namespace {

constexpr float kVideoPollInterval = 2;

}  // namespace

void CoinShop::Show(engine::Callback<> updateCash) {
    UpdateCollectFreeCoinsButton();
    Object().SetActive(true);
    updateCash_ = std::move(updateCash);
    secCounter_ = 0;

    auto& store = ORV::purchase();
    engine::Log::Info("ORV.purchase.isReady: {}", Format::Bool(store.isReady));
    const bool online = platform::Get<platform::Device>().IsInternetReachable();
    SetShopButtonsActive(store.isReady && online);
    // Offline there is no answer to wait for, so the small indicator goes at once. Online with a
    // store that is not ready, it is left alone until `OnStoreAnswered` hides it.
    if (store.isReady || !online) {
        HideSmallActivityIndicator();
    } else {
        store.RetryInit();
    }

    gotCoinsPopup->Hide();
    SetBusy(false);
    UpdateInfoText();
    // This throws in a build without an id for videos, which must not cut short the opening of a table.
    engine::Guarded([this] { UpdateVideoButton(); });
}

void CoinShop::OnEnable() {
    StorePopup::OnEnable();
    auto& ads = ORV::ads();
    ListenWhileEnabled(ads.OnUnskippableVideoAdFinishedEvent, &CoinShop::OnUnskippableVideoAdFinished);
    ListenWhileEnabled(ads.OnUnskippableVideoAdAbortedEvent, &CoinShop::OnUnskippableVideoAdAborted);
    ListenWhileEnabled(ads.OnUnskippableVideoAdOpenedEvent, &CoinShop::OnUnskippableVideoAdOpended);
    RewardedVideo::FollowAvailability({WhileEnabled(), [this] { VideoAvailabilityChangedEvent(); }});
}

void CoinShop::Update() {
    UpdateCollectFreeCoinsButton();
    // Polling is the fallback for ads that do not report their availability. The button is then
    // refreshed about every 2 seconds rather than every frame.
    if (RewardedVideo::ReportsAvailability()) return;
    secCounter_ += engine::Time::DeltaTime();
    if (secCounter_ < kVideoPollInterval) return;
    secCounter_ = 0;
    UpdateVideoButton();
}

void CoinShop::CloseButtonPressed() {
    if (!activityIndicator->IsActive()) Popup::CloseButtonPressed();
}

void CoinShop::UpdateInfoText() {
    infoNoPurchase->Object().SetActive(!GlobalsAccessor::HasMadePurchase());
    infoPurchaseMade->Object().SetActive(GlobalsAccessor::HasMadePurchase());
}

// Either answer ends the waiting, but only a successful one makes the buy buttons usable.
void CoinShop::OnStoreAnswered(bool ready) {
    SetBusy(false);
    HideSmallActivityIndicator();
    SetShopButtonsActive(ready);
}

void CoinShop::OnProductPurchased(const PurchaseEvent& purchase) {
    StartRoutine(UnlockItemWithDelay(purchase));
}

// The purchase is taken by value, because the coroutine goes on for some frames after the event
// handler, and the reference it was given, are done.
engine::Routine CoinShop::UnlockItemWithDelay(PurchaseEvent purchase) {
    co_await engine::Frames(kFramesBeforeGrant);
    SetBusy(false);
    GlobalsAccessor::SetHasMadePurchase(true);
    // A product that this shop does not sell is never redeemed here, and a redemption without a
    // result counts as 0 coins. In both cases nothing is granted and `updateCash_` is not run,
    // though the player is still marked as having purchased.
    const double coins = Sells(purchase.product.id) ? OwedPurchases::Redeem(purchase).value_or(0) : 0;
    if (coins > 0) {
        gotCoinsPopup->Grant(coins, ChipsEarnedType::Purchase);
        updateCash_();
    }
    UpdateInfoText();
}

void CoinShop::CollectCoinsButtonPressed() {
    PlayClick();
    CoinGift& gift = CoinGift::getInstance();
    if (gift.getRemainingSeconds() != 0) return;
    OnGiftCollected();
    gift.receiveGift();
    gotCoinsPopup->Grant(CoinGift::coinsPerGift, ChipsEarnedType::HourlyFreeBonus);
    updateCash_();
}

void CoinShop::WatchVideoButtonPressed() {
    PlayClick();
    RewardedVideo::Play(GlobalsAccessor::AdReward);
    SetBusy(true);
}

void CoinShop::OnUnskippableVideoAdFinished() {
    SetBusy(false);
    OnVideoWatched();
    RewardedVideo::Pay(GlobalsAccessor::AdReward, *gotCoinsPopup);
    updateCash_();
    UpdateVideoButton();
}

void CoinShop::OnUnskippableVideoAdAborted() {
    RewardedVideo::ReportAborted();
    SetBusy(false);
    UpdateVideoButton();
}

void CoinShop::UpdateVideoButton() {
    ShowVideoButton(RewardedVideo::IsReady());
}
