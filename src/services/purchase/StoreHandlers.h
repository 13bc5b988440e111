/*
 * Gives each phone store a handler by overriding the store name and product definition that
 * `PurchaseHandlerEngine` asks for in `Init`. The base supplies the Google Play values, so that
 * handler overrides nothing.
 */
#pragma once

#include <string>

#include "services/purchase/PurchaseHandlerEngine.h"

namespace Orvalis::Purchase {

// The stores differ in how the catalogue is registered with them, and Apple's can also restore purchases.

class PurchaseHandlerGooglePlay : public PurchaseHandlerEngine {};

// The second base is what `PurchaseManager::Init` looks for with a `dynamic_cast` to learn that
// purchases can be restored.
class PurchaseHandlerAppleAppStore : public PurchaseHandlerEngine, public IPurchaseHandlerAppleExtension {
public:
    void RestorePurchase(ProductsCallback callback, FailureCallback failureCallback) override;

private:
    std::string StoreName() const override { return "AppleAppStore"; }
    platform::ProductDefinition Define(const ProductConfiguration& product) const override;
    void OnRestored(bool restored);

    // Kept apart from the purchase callbacks of the base, which mark a purchase in progress.
    ProductsCallback OnRestoredSuccessfulCallback_;
    FailureCallback OnRestoredFailedCallback_;
};

class PurchaseHandlerAmazonStore : public PurchaseHandlerEngine {
private:
    std::string StoreName() const override { return "AmazonApps"; }
    platform::ProductDefinition Define(const ProductConfiguration& product) const override;
};

}  // namespace Orvalis::Purchase
