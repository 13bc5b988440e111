#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Store.h"

class GlobalShopHandler;

namespace Orvalis::Purchase {

/// One product of the build's catalogue.
struct ProductConfiguration {
    using ProductType = platform::ProductType;

    std::string id;
    std::string AppleAppStoreID;
    std::string GooglePlayID;
    std::string AmazonStoreID;
    ProductType productType = ProductType::Consumable;
};

class PurchaseConfiguration : public engine::Component {
public:
    std::vector<ProductConfiguration> productConfigurations;
    GlobalShopHandler* globalShopHandler = nullptr;
};

/// A product as the store describes it.
struct PurchaseProduct {
    std::string id;
    std::string title;
    std::string description;
    std::string currency;
    std::string price;
    /// The one to show.
    std::string priceWithCurrency;
    ProductConfiguration::ProductType productType = ProductConfiguration::ProductType::Consumable;
    bool isPurchased = false;
};

struct PurchaseEvent {
    PurchaseProduct product;
    /// What `OwedPurchases` knows this purchase by. Empty for a product that the player already owned.
    std::string transactionID;
};

struct PurchaseFailedEvent {
    std::string error;
};

}  // namespace Orvalis::Purchase
