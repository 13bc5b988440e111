#pragma once

#include <string>

#include "lobby/Popup.h"
#include "services/purchase/PurchaseRecords.h"

class GotCoinsPopup;

/// A popup that sells through the phone store. It hears of every purchase that ends while it shows, whoever started
/// it, and pays only what it can take from `OwedPurchases`; what it misses, the store handler pays.
class StorePopup : public Popup {
public:
    using PurchaseEvent = Orvalis::Purchase::PurchaseEvent;

    GotCoinsPopup* gotCoinsPopup = nullptr;

protected:
    /// How long the shops and the offer let the store's sheet go away before they pay.
    static constexpr int kFramesBeforeGrant = 3;

    void OnEnable() override;

    virtual void SetBusy(bool busy) = 0;
    virtual void OnInitialised() {}
    virtual void OnInitialisedFailed() { SetBusy(false); }
    virtual void OnProductPurchased(const PurchaseEvent& purchase) = 0;

    /// Whether the purchase has started, and so an answer will come.
    static bool Buy(const std::string& productID);
    /// A purchase may move the player to another segment, once the backend has heard of it.
    static void RefreshSegmentSoon();

private:
    void OnPurchaseDeferred() { SetBusy(false); }
    void OnProductPurchasedFailed() { SetBusy(false); }
};
