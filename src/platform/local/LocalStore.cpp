/*
 * Plays an app store whose payments are rows in a table. A purchase goes from `InitiatePurchase`
 * by way of a sheet to `Pay`, which records it before anything is delivered. `Deliver` then hands
 * it to the listener, and marks the row finished unless the answer is Pending. Unfinished rows are
 * delivered again after the next successful `Initialize`, so a listener can meet the same
 * transaction id more than once.
 */
#include "platform/local/LocalStore.h"

#include <algorithm>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Assets.h"
#include "platform/SecureRandom.h"
#include "platform/Services.h"
#include "platform/SheetPresenter.h"
#include "platform/local/DeviceDatabase.h"

namespace platform::local {
namespace {

constexpr std::size_t kTransactionIdBytes = 12;

/// While it lives, a write waits until it would survive a power cut.
class DurableWrites {
public:
    // The setting belongs to the connection, so it also covers other statements that run on it in
    // the meantime.
    explicit DurableWrites(SQLite::Database& sql) : sql_(sql) { sql_.exec("PRAGMA synchronous = FULL"); }
    // `tryExec` returns an error code where `exec` would throw, which a destructor must not do.
    ~DurableWrites() { sql_.tryExec("PRAGMA synchronous = NORMAL"); }

private:
    SQLite::Database& sql_;
};

}  // namespace

LocalStore::LocalStore(DeviceDatabase& database) : database_(database) {
    for (const auto& product : engine::Assets::Config("catalogue")) {
        listings[product.at("id")] = {product.at("title"), product.at("description"), product.at("price")};
    }
}

void LocalStore::Initialize(StoreListener& listener, const std::string& name,
                            const std::vector<ProductDefinition>& catalogue) {
    listener_ = &listener;
    storeName = name;
    // Whether it fails is settled at the call, but the listener is looked up when the answer
    // arrives.
    Answer([this, catalogue, fails = Fails()] {
        if (!listener_) return;
        if (fails) return listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        // One listed product is enough to open the store. The others stay in the catalogue, and
        // `Describe` leaves them without title or price. An empty catalogue fails here.
        if (std::ranges::none_of(catalogue, [this](const auto& product) { return listings.contains(product.id); })) {
            return listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        }
        // Set before the listener is told, since `Products` and `Deliver` read it. Left-over
        // purchases come last, when the listener already knows that the store is open.
        catalogue_ = catalogue;
        listener_->OnInitialized();
        DeliverUnfinished();
    });
}

std::vector<StoreProduct> LocalStore::Products() const {
    std::vector<StoreProduct> products;
    for (const ProductDefinition& definition : catalogue_) products.push_back(Describe(definition));
    return products;
}

void LocalStore::InitiatePurchase(const std::string& productId, const std::string& payload) {
    developerPayload = payload;
    // Before a successful `Initialize` the catalogue is empty, so a purchase is refused as
    // unavailable.
    const auto definition = std::ranges::find(catalogue_, productId, &ProductDefinition::id);
    if (Fails()) {
        Refuse(productId, PurchaseFailureReason::PurchasingUnavailable);
    } else if (definition == catalogue_.end() || !listings.contains(productId)) {
        Refuse(productId, PurchaseFailureReason::ProductUnavailable);
    } else {
        ShowSheet(Describe(*definition));
    }
}

void LocalStore::RestoreTransactions(engine::Callback<bool> onFinished) {
    Answer([onFinished, fails = Fails()] { onFinished(!fails); });
}

// If the insert throws, the delivery below is not reached. The caller has to deal with the
// exception, as `ShowSheet` does by refusing the purchase.
void LocalStore::Pay(const std::string& productId) {
    const std::string transactionId = SecureRandomHex(kTransactionIdBytes);
    const DurableWrites durable(database_.Sql());
    SQLite::Statement insert(database_.Sql(), "INSERT INTO store_transactions (id, product) VALUES (?, ?)");
    insert.bind(1, transactionId);
    insert.bind(2, productId);
    insert.exec();
    // Without a catalogue there is nothing to match the product with; the row then waits for
    // `DeliverUnfinished`.
    if (!catalogue_.empty()) Answer([=, this] { Deliver(transactionId, productId); });
}

int LocalStore::UnfinishedCount() const {
    return database_.Sql().execAndGet("SELECT count(*) FROM store_transactions WHERE NOT finished").getInt();
}

StoreProduct LocalStore::Describe(const ProductDefinition& definition) const {
    const auto found = listings.find(definition.id);
    // A product that is not listed comes back with its definition alone.
    if (found == listings.end()) return {.definition = definition};

    // Any recorded payment counts as a receipt, finished or not. For consumables the query is
    // never run.
    SQLite::Statement bought(database_.Sql(), "SELECT 1 FROM store_transactions WHERE product = ?");
    bought.bind(1, definition.id);
    const Listing& listing = found->second;
    return {
        .definition = definition,
        .availableToPurchase = true,
        .title = listing.title,
        .description = listing.description,
        .isoCurrencyCode = "USD",
        .price = listing.price,
        .priceText = fmt::format("${:.2f}", listing.price),
        .hasReceipt = definition.type != ProductType::Consumable && bought.executeStep(),
    };
}

void LocalStore::ShowSheet(const StoreProduct& product) {
    const Sheet sheet{
        .notice = "Test store: nothing is charged",
        .title = product.title,
        .message = product.description,
        .choices = {{Sheet::kConfirm, "Buy for " + product.priceText}, {Sheet::kCancel, "Cancel"}},
    };
    const auto onChoice = [this, productId = product.definition.id](const std::string& choice) {
        // Whatever is not the confirm button counts as cancelling. `Fails` is asked again, as
        // things may have changed while the sheet was open.
        if (choice != Sheet::kConfirm) return Refuse(productId, PurchaseFailureReason::UserCancelled);
        if (Fails()) return Refuse(productId, PurchaseFailureReason::PaymentDeclined);
        try {
            Pay(productId);
        } catch (const SQLite::Exception&) {
            // A payment that cannot be recorded is not taken.
            Refuse(productId, PurchaseFailureReason::PaymentDeclined);
        }
    };
    Get<SheetPresenter>().Show(sheet, {this, onChoice});
}

void LocalStore::Refuse(const std::string& productId, PurchaseFailureReason reason) {
    Answer([=, this] {
        if (listener_) listener_->OnPurchaseFailed(productId, reason);
    });
}

void LocalStore::DeliverUnfinished() {
    // Collected before the first delivery, because `Deliver` updates the very table that the query
    // walks through.
    std::vector<std::pair<std::string, std::string>> unfinished;
    SQLite::Statement query(database_.Sql(),
                            "SELECT id, product FROM store_transactions WHERE NOT finished ORDER BY rowid");
    while (query.executeStep()) unfinished.emplace_back(query.getColumn(0).getString(), query.getColumn(1).getString());
    for (const auto& [transactionId, productId] : unfinished) Deliver(transactionId, productId);
}

void LocalStore::Deliver(const std::string& transactionId, const std::string& productId) {
    // A product that this build does not know waits for one that does.
    const auto definition = std::ranges::find(catalogue_, productId, &ProductDefinition::id);
    if (!listener_ || definition == catalogue_.end()) return;
    // The row is marked only after the listener has returned. Should the run end in between, the
    // purchase comes again instead of getting lost.
    if (listener_->ProcessPurchase({transactionId, *definition}) == PurchaseProcessingResult::Pending) return;

    // Finished rows are kept, as `Describe` looks for them to tell what has been bought.
    SQLite::Statement finish(database_.Sql(), "UPDATE store_transactions SET finished = 1 WHERE id = ?");
    finish.bind(1, transactionId);
    finish.exec();
}

}  // namespace platform::local
