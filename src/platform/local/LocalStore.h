#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Store.h"
#include "platform/local/StandIn.h"

namespace platform::local {

class DeviceDatabase;

/// A test store that charges nothing. A paid transaction is kept in device.db, and is delivered at every
/// initialisation until the game has finished it.
class LocalStore : public Store, public StandIn {
public:
    struct Listing {
        std::string title;
        std::string description;
        /// In US dollars.
        double price = 0;
    };

    /// What is for sale, by the game's product ids; at first, what config/catalogue.json lists.
    std::map<std::string, Listing> listings;
    /// As the game last gave them.
    std::string storeName;
    std::string developerPayload;

    explicit LocalStore(DeviceDatabase& database);

    void Initialize(StoreListener& listener, const std::string& name,
                    const std::vector<ProductDefinition>& catalogue) override;
    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void RestoreTransactions(engine::Callback<bool> onFinished) override;

    /// Takes the player's payment: what confirming the sheet does, and a purchase that was made outside the game.
    void Pay(const std::string& productId);
    int UnfinishedCount() const;

private:
    StoreProduct Describe(const ProductDefinition& definition) const;
    void ShowSheet(const StoreProduct& product);
    void Refuse(const std::string& productId, PurchaseFailureReason reason);
    void DeliverUnfinished();
    void Deliver(const std::string& transactionId, const std::string& productId);

    DeviceDatabase& database_;
    engine::Ref<StoreListener> listener_;
    /// Empty until an initialisation has succeeded.
    std::vector<ProductDefinition> catalogue_;
};

}  // namespace platform::local
