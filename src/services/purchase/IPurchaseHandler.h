/*
 * Defines what a phone store must offer: loading the products and buying one. Neither method
 * returns a result; each takes one callback for success and one for failure.
 */
#pragma once

#include <string>
#include <vector>

#include "services/purchase/PurchaseRecords.h"

namespace Orvalis::Purchase {

using ProductsCallback = engine::Callback<const std::vector<PurchaseProduct>&>;
using PurchasedCallback = engine::Callback<const std::string& /*transactionID*/>;
using FailureCallback = engine::Callback<const std::string& /*error*/>;

/// One phone store, as the purchase manager sees it.
class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;

    virtual void Init(const std::vector<ProductConfiguration>& purchasingConfiguration,
                      ProductsCallback successfulCallback, FailureCallback failureCallback) = 0;
    virtual void BuyProduct(const std::string& productID, PurchasedCallback callback,
                            FailureCallback failureCallback) = 0;
};

// Kept apart from `IPurchaseHandler`, so that a store without a restore step need not implement
// one.
class IPurchaseHandlerAppleExtension {
public:
    virtual ~IPurchaseHandlerAppleExtension() = default;

    virtual void RestorePurchase(ProductsCallback callback, FailureCallback failureCallback) = 0;
};

}  // namespace Orvalis::Purchase
