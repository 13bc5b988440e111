#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/purchase/GlobalShopHandler.h"
#include "services/purchase/IPurchaseHandler.h"

namespace Orvalis::Purchase {

/// The one entry to the phone store. It buys one product at a time and tells the screens how that went; a screen that
/// hears of a purchase pays it through `OwedPurchases`.
class PurchaseManager : public engine::Owner {
public:
    using PurchaseManagerInitialisedEventHandler = engine::Event<>;
    using PurchaseEventHandler = engine::Event<const PurchaseEvent&>;
    using PurchaseRestoredEventHandler = engine::Event<>;
    using PurchaseFailedEventHandler = engine::Event<const PurchaseFailedEvent&>;

    static engine::Static<PurchaseManager> instance;

    PurchaseManagerInitialisedEventHandler OnInitialisedEvent;
    PurchaseEventHandler OnProductPurchasedEvent;
    PurchaseRestoredEventHandler OnPurchaseRestoredEvent;
    PurchaseEventHandler OnPurchaseDeferredEvent;
    PurchaseFailedEventHandler OnInitialisedFailedEvent;
    PurchaseFailedEventHandler OnProductPurchasedFailedEvent;
    PurchaseFailedEventHandler OnPurchaseRestoredFailedEvent;

    /// Whether the catalogue is loaded, and whether its last load failed.
    bool isReady = false;
    bool isFailed = false;
    bool isRestoring = false;
    engine::Ref<GlobalShopHandler> globalShopHandler;

    void Init(const PurchaseConfiguration& configuration);
    void RetryInit();

    /// Ignored, with a warning, while another purchase or a restore runs. Throws as `GetPurchaseProduct` does.
    void BuyProduct(const std::string& productID);
    /// Throws `std::invalid_argument` for an id that the loaded catalogue lacks.
    PurchaseProduct GetPurchaseProduct(const std::string& productID) const;
    void RestorePurchases();
    bool IsBusy() const { return isBusy_; }

private:
    bool WarnIfBusy() const;
    void UnlockProduct(const std::string& productID);

    void OnInitSuccessful(const std::vector<PurchaseProduct>& products);
    void OnInitFailed(const std::string& error);
    void OnBuyProductSuccessful(const std::string& transactionID);
    void OnBuyProductFailed(const std::string& error);
    void OnRestoreSuccessful(const std::vector<PurchaseProduct>& products);
    void OnRestoreFailed(const std::string& error);

    /// The configuration's catalogue, copied because the configuration goes with the start scene and a retry may come
    /// later.
    std::vector<ProductConfiguration> purchasingConfiguration_;
    std::vector<PurchaseProduct> products_;
    std::unique_ptr<IPurchaseHandler> purchaseHandler_;
    IPurchaseHandlerAppleExtension* purchaseHandlerAppleExtension_ = nullptr;
    std::string currProductID_;
    bool isBusy_ = false;
};

}  // namespace Orvalis::Purchase
