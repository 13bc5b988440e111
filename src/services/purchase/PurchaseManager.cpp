/*
 * Guards the store handler with a single busy flag and turns its callbacks into events for the
 * screens. `Init` picks the handler for the platform and loads the catalogue, which purchases are
 * then checked against. A purchase or restore sets the flag, and its success or failure callback
 * clears it before raising an event, so a listener may start the next purchase at once. The
 * handler's success callback brings only a transaction id, so `currProductID_` remembers which
 * product it was for.
 */
#include "services/purchase/PurchaseManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "services/CurrentPlatform.h"
#include "services/HandlerCreator.h"
#include "services/purchase/StoreHandlers.h"
#include "state/GlobalsAccessor.h"

namespace Orvalis::Purchase {

using engine::Log;
using ProductType = ProductConfiguration::ProductType;

engine::Static<PurchaseManager> PurchaseManager::instance;

void PurchaseManager::Init(const PurchaseConfiguration& configuration) {
    const PerPlatform<HandlerCreator::Factory<IPurchaseHandler>> handler{
        .iOS = HandlerCreator::Create<PurchaseHandlerAppleAppStore>,
        .android = HandlerCreator::Create<PurchaseHandlerGooglePlay>,
        .fireOS = HandlerCreator::Create<PurchaseHandlerAmazonStore>,
        .editor = HandlerCreator::Create<PurchaseHandlerGooglePlay>,
    };
    purchasingConfiguration_ = configuration.productConfigurations;
    purchaseHandler_ = handler.Current()();
    // Null unless the handler also implements the Apple extension, which is how `RestorePurchases`
    // knows whether it can restore. It points into the object that `purchaseHandler_` owns and
    // must be renewed together with it.
    purchaseHandlerAppleExtension_ = dynamic_cast<IPurchaseHandlerAppleExtension*>(purchaseHandler_.get());
    globalShopHandler = configuration.globalShopHandler;
    RetryInit();
}

void PurchaseManager::RetryInit() {
    // Before `Init` there is no handler to retry with.
    if (!purchaseHandler_) return;
    purchaseHandler_->Init(purchasingConfiguration_, {this, &PurchaseManager::OnInitSuccessful},
                           {this, &PurchaseManager::OnInitFailed});
}

void PurchaseManager::BuyProduct(const std::string& productID) {
    if (WarnIfBusy()) return;
    // The lookup throws for an unknown id, so it comes before any state changes; otherwise the
    // manager would stay busy for good.
    const PurchaseProduct product = GetPurchaseProduct(productID);
    currProductID_ = productID;
    if (product.isPurchased && product.productType == ProductType::NonConsumable) {
        Log::Warning("Product already purchased");
        // An owned product goes through the normal success path without asking the store. There is
        // no transaction, hence no id and no note to pay.
        OnBuyProductSuccessful({});
        return;
    }
    // Set before the call, so that a callback which runs inside it can clear the flag and have it
    // stay cleared.
    isBusy_ = true;
    purchaseHandler_->BuyProduct(productID, {this, &PurchaseManager::OnBuyProductSuccessful},
                                 {this, &PurchaseManager::OnBuyProductFailed});
}

PurchaseProduct PurchaseManager::GetPurchaseProduct(const std::string& productID) const {
    const auto product = std::ranges::find(products_, productID, &PurchaseProduct::id);
    if (product == products_.end()) throw std::invalid_argument("productID " + productID + " not found");
    return *product;
}

void PurchaseManager::RestorePurchases() {
    if (!purchaseHandlerAppleExtension_) {
        Log::Warning("RestorePurchases is only necessary on iOS. This will be ignored on other platforms.");
        // Listeners hear that the restore is over although nothing was done, so a screen waiting
        // for the event is not left hanging.
        OnPurchaseRestoredEvent.Raise();
        return;
    }
    if (WarnIfBusy()) return;
    isBusy_ = true;
    isRestoring = true;
    purchaseHandlerAppleExtension_->RestorePurchase({this, &PurchaseManager::OnRestoreSuccessful},
                                                    {this, &PurchaseManager::OnRestoreFailed});
}

bool PurchaseManager::WarnIfBusy() const {
    if (isBusy_) {
        Log::Warning(
            "PurchaseManager is busy! Call will be ignored. Deactivate users UI while PurchaseManager is busy to "
            "prevent this warning.");
    }
    return isBusy_;
}

void PurchaseManager::UnlockProduct(const std::string& productID) {
    for (PurchaseProduct& product : products_) {
        // Consumables are never marked as owned, since `BuyProduct` would not send an owned
        // product to the store again.
        if (product.id == productID && product.productType == ProductType::NonConsumable) product.isPurchased = true;
    }
}

void PurchaseManager::OnInitSuccessful(const std::vector<PurchaseProduct>& products) {
    // The catalogue and flags are set before the event, so listeners can look up and buy products
    // from inside it.
    products_ = products;
    isReady = true;
    isFailed = false;
    isBusy_ = false;
    OnInitialisedEvent.Raise();
}

void PurchaseManager::OnInitFailed(const std::string& error) {
    isReady = false;
    isFailed = true;
    isBusy_ = false;
    OnInitialisedFailedEvent.Raise({error});
}

void PurchaseManager::OnBuyProductSuccessful(const std::string& transactionID) {
    Log::Info("OnBuyProductSuccessful");
    isBusy_ = false;
    // Unlocking comes before the event, whose copy of the product then already shows it as
    // purchased.
    UnlockProduct(currProductID_);
    GlobalsAccessor::SetHasMadePurchase(true);
    // Without listeners no screen takes the note, and it is left for the store handler to pay.
    if (OnProductPurchasedEvent.HasListeners()) {
        OnProductPurchasedEvent.Raise({GetPurchaseProduct(currProductID_), transactionID});
    }
}

void PurchaseManager::OnBuyProductFailed(const std::string& error) {
    isBusy_ = false;
    OnProductPurchasedFailedEvent.Raise({error});
}

void PurchaseManager::OnRestoreSuccessful(const std::vector<PurchaseProduct>& products) {
    // The store's fresh list replaces the old one, and with it which products count as purchased.
    products_ = products;
    isBusy_ = false;
    isRestoring = false;
    OnPurchaseRestoredEvent.Raise();
}

void PurchaseManager::OnRestoreFailed(const std::string& error) {
    isBusy_ = false;
    isRestoring = false;
    OnPurchaseRestoredFailedEvent.Raise({error});
}

}  // namespace Orvalis::Purchase
