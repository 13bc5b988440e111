#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    /// The game's name for the product, the same in every store.
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string title;
    std::string description;
    std::string isoCurrencyCode;
    double price = 0;
    std::string priceText;
    bool hasReceipt = false;
};

/// A purchase that the player has paid for.
struct StoreTransaction {
    std::string id;
    ProductDefinition product;
};

/// A transaction that is left `Pending` is delivered again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Unknown };

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined };

constexpr std::string_view Name(PurchaseFailureReason reason) {
    constexpr std::string_view kNames[] = {"PurchasingUnavailable", "ProductUnavailable", "UserCancelled",
                                           "PaymentDeclined"};
    return kNames[static_cast<int>(reason)];
}

class StoreListener : public engine::Owner {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// Called for every paid transaction, also one from an earlier run, until it answers `Complete`.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

/// The phone store's in-app purchases. The listener is answered in a later frame.
class Store {
public:
    virtual ~Store() = default;

    /// Registers the catalogue with the store of that name, and loads its prices.
    virtual void Initialize(StoreListener& listener, const std::string& storeName,
                            const std::vector<ProductDefinition>& catalogue) = 0;
    /// The loaded catalogue, in the order of registration.
    virtual std::vector<StoreProduct> Products() const = 0;

    virtual void InitiatePurchase(const std::string& productId, const std::string& developerPayload) = 0;
    /// Apple only: fetches the receipts of what the player already owns, and says whether that worked.
    virtual void RestoreTransactions(engine::Callback<bool> onFinished) = 0;
};

}  // namespace platform
