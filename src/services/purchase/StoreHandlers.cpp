/*
 * Holds what sets the Apple and Amazon stores apart: Apple's restore, and the store id and product
 * type under which each registers a product.
 */
#include "services/purchase/StoreHandlers.h"

#include <utility>

#include "platform/Services.h"

namespace Orvalis::Purchase {

using platform::ProductType;

void PurchaseHandlerAppleAppStore::RestorePurchase(ProductsCallback callback, FailureCallback failureCallback) {
    // The store reports back to `OnRestored`, which calls one of these two, so they are stored
    // before the restore starts.
    OnRestoredSuccessfulCallback_ = std::move(callback);
    OnRestoredFailedCallback_ = std::move(failureCallback);
    platform::Get<platform::Store>().RestoreTransactions({this, &PurchaseHandlerAppleAppStore::OnRestored});
}

void PurchaseHandlerAppleAppStore::OnRestored(bool restored) {
    if (restored) {
        // The product list is read again after the restore, so that receipts it brought back show
        // up as purchases.
        OnRestoredSuccessfulCallback_(AvailableProducts());
    } else {
        OnRestoredFailedCallback_("Restore Failed");
    }
}

platform::ProductDefinition PurchaseHandlerAppleAppStore::Define(const ProductConfiguration& product) const {
    return {product.id, product.AppleAppStoreID, product.productType};
}

platform::ProductDefinition PurchaseHandlerAmazonStore::Define(const ProductConfiguration& product) const {
    // The products are listed here under their Google Play ids, and none as a subscription.
    const bool isKept = product.productType == ProductType::NonConsumable;
    return {product.id, product.GooglePlayID, isKept ? ProductType::NonConsumable : ProductType::Consumable};
}

}  // namespace Orvalis::Purchase
