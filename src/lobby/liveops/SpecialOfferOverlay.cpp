/*
 * Presents the stored offer and grants its coins after a purchase. The text given to `Show` only
 * decides whether to open; the product comes from `LiveOpsPackData`, so a caller must store the
 * offer first. A purchase ends in a delayed routine that redeems it, closes the popup and raises
 * `OnClosed`.
 */
#include "lobby/liveops/SpecialOfferOverlay.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "lobby/GotCoinsPopup.h"
#include "lobby/liveops/LiveOpsPackData.h"
#include "lobby/shop/StorePrice.h"
#include "online/clock/ZDNetwork.h"
#include "online/save/PlayFabDataSync.h"
#include "services/HapticFeedbackController.h"
#include "services/ORV.h"
#include "services/purchase/OwedPurchases.h"
#include "services/purchase/Products.h"
#include "state/SavedPrefKeys.h"

void SpecialOfferOverlay::Show(const std::string& offerString) {
    // A newer offer replaces the one on show, because it is the newer one that a press would buy.
    if (IsShowing() && offerString == offerString_) return;
    engine::Audio::Play(AudioNames::SND_WIN_HAND3_1);
    HapticFeedbackController::Trigger(Haptic::ImpactMedium);
    offerString_ = offerString;
    HideActivityIndicator();
    HapticFeedbackController::Trigger(Haptic::Success);
    if (!LiveOpsPackData::Parse(offerString)) return;

    engine::Log::Info("PACK = {}", LiveOpsPackData::CurrentLiveOpsPack());
    // A store that is not ready does not stop the popup; `Update` shows the inactive button until
    // it is.
    if (ORV::purchase().isReady && !StorePrice(LiveOpsPackData::PackID())) return;
    ShowTerms("+ ");
    engine::Settings::SetInt(SavedPrefKeys::HAS_SEEN_LIVE_OPS_PACK, 1);
    ZDPlayfab::PlayFabDataSync::UploadSavedPrefKeys({}, {}, /*force=*/true);
    // Sets the buttons and the timer before the popup becomes visible.
    Update();
    Object().SetActive(true);
    OnOpen->Raise();
}

void SpecialOfferOverlay::Update() {
    const bool canBuy = ZDNetwork::InternetReachable() && ORV::purchase().isReady;
    buttonBuy->SetActive(canBuy);
    buttonBuyInactive->SetActive(!canBuy);
    ShowTimer();
}

void SpecialOfferOverlay::OnBuyButtonPressed() {
    PlayClick();
    if (Buy(LiveOpsPackData::PackID())) ShowActivityIndicator();
}

void SpecialOfferOverlay::OnProductPurchased(const PurchaseEvent& purchase) {
    StartRoutine(UnlockItemWithDelay(purchase));
    RefreshSegmentSoon();
}

// The purchase is taken by value because the routine outlives the call that started it, and a
// reference could dangle.
engine::Routine SpecialOfferOverlay::UnlockItemWithDelay(PurchaseEvent purchase) {
    co_await engine::Frames(kFramesBeforeGrant);
    HideActivityIndicator();
    // Another product's purchase only ends the activity indicator; it is not redeemed here, and
    // the popup stays open.
    if (!Products::IsOffer(purchase.product.id)) co_return;
    // When `Redeem` returns nothing, no coins are granted, but the popup still closes.
    if (const auto coins = OwedPurchases::Redeem(purchase)) gotCoinsPopup->Grant(*coins, ChipsEarnedType::Purchase);
    Hide();
    OnClosed->Raise();
}
