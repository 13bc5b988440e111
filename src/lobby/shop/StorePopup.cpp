/*
 * Ties a popup to the store's events while it is enabled, and starts purchases for it. The outcome
 * of a purchase comes later through the handlers bound here, not from `Buy`.
 */
#include "lobby/shop/StorePopup.h"

#include "lobby/shop/StorePrice.h"
#include "online/tuning/PlayFabSegments.h"
#include "services/ORV.h"
#include "toolkit/LerpHelper.h"
#include "toolkit/RoutineHelper.h"

void StorePopup::OnEnable() {
    Popup::OnEnable();
    auto& store = ORV::purchase();
    ListenWhileEnabled(store.OnInitialisedEvent, &StorePopup::OnInitialised);
    ListenWhileEnabled(store.OnInitialisedFailedEvent, &StorePopup::OnInitialisedFailed);
    ListenWhileEnabled(store.OnProductPurchasedEvent, &StorePopup::OnProductPurchased);
    ListenWhileEnabled(store.OnPurchaseDeferredEvent, &StorePopup::OnPurchaseDeferred);
    ListenWhileEnabled(store.OnProductPurchasedFailedEvent, &StorePopup::OnProductPurchasedFailed);
}

bool StorePopup::Buy(const std::string& productID) {
    if (!StorePrice(productID)) return false;
    auto& store = ORV::purchase();
    const bool wasBusy = store.IsBusy();
    store.BuyProduct(productID);
    // Only a change from idle to busy counts as a start. If another purchase was already running,
    // the result is false although the store is busy.
    return !wasBusy && store.IsBusy();
}

void StorePopup::RefreshSegmentSoon() {
    constexpr float kSeconds = 3;
    // A global routine is not tied to this popup, so the refresh still comes when the popup closes
    // within the 3 seconds.
    RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(kSeconds, [] { PlayFabSegments::GetPurchaseSegment(); }));
}
