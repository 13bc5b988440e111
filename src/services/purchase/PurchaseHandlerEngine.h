#pragma once

#include <string>
#include <vector>

#include "platform/Store.h"
#include "services/purchase/IPurchaseHandler.h"
#include "services/purchase/OwedPurchases.h"

namespace Orvalis::Purchase {

/// Connects the purchase manager to the phone store. Every paid transaction becomes one of the `OwedPurchases`: that of
/// the purchase in progress is offered to the screens, and whatever they do not take is granted here.
class PurchaseHandlerEngine : public IPurchaseHandler, public platform::StoreListener {
public:
    PurchaseHandlerEngine();

    void Init(const std::vector<ProductConfiguration>& purchasingConfiguration, ProductsCallback successfulCallback,
              FailureCallback failureCallback) override;
    void BuyProduct(const std::string& productID, PurchasedCallback callback, FailureCallback failureCallback) override;

    void OnInitialized() override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreTransaction& transaction) override;
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) override;

    void TrackSuccessfullPurchase() const;

protected:
    /// The products that the store has for sale, in catalogue order.
    static std::vector<PurchaseProduct> AvailableProducts();

private:
    virtual std::string StoreName() const { return "GooglePlay"; }
    virtual platform::ProductDefinition Define(const ProductConfiguration& product) const {
        return {product.id, product.GooglePlayID, product.productType};
    }

    void GrantPendingPurchases();
    void HandlePendingConsumableOnInit(const OwedPurchases::Note& note);
    static void TrackPurchase(const std::string& productID);

    /// Clears the callbacks of the purchase in progress, and returns the one for its success.
    PurchasedCallback EndPurchase();

    ProductsCallback OnInitializedSuccessfulCallback_;
    FailureCallback OnInitializedFailureCallback_;
    /// Both empty while no purchase is in progress.
    PurchasedCallback OnPurchaseSuccessfulCallback_;
    FailureCallback OnPurchaseFailedCallback_;
    std::string currProductID_;
};

}  // namespace Orvalis::Purchase
