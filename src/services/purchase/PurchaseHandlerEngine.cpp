/*
 * Turns what the store reports into owed notes, callbacks and coins. A new transaction is noted
 * first and committed to disk; then it goes to the callback of the purchase in progress if the
 * product matches, or else straight to the granting loop. The same loop runs on the dispatcher's
 * poll and picks up notes that no screen took. The success callback and `currProductID_` together
 * mark the purchase in progress, so they are set before the store is asked, and the callbacks are
 * cleared before either of them is called.
 */
#include "services/purchase/PurchaseHandlerEngine.h"

#include <utility>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "platform/Services.h"
#include "services/CurrentPlatform.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/purchase/Products.h"
#include "services/purchase/PurchaseManager.h"
#include "state/GlobalsAccessor.h"
#include "toolkit/Format.h"

namespace Orvalis::Purchase {
namespace {

using engine::Log;
using platform::InitializationFailureReason;
using platform::PurchaseProcessingResult;

// These texts travel through the failure callback into the error of the manager's
// `OnInitialisedFailedEvent`.
constexpr std::pair<InitializationFailureReason, const char*> kInitializationFailures[] = {
    {InitializationFailureReason::PurchasingUnavailable, "Purchasing Unavailable"},
    {InitializationFailureReason::NoProductsAvailable, "NoProducts Available"},
    {InitializationFailureReason::AppNotKnown, "App Not Known"},
};

/// Deals that are no longer on sale, and are only reported.
constexpr Products::CoinPack kFormerDeals[] = {
    {.id = "starter", .trackingName = "Starter Deal", .revenue = 1.99},
    {.id = "expert", .trackingName = "Expert Deal", .revenue = 19.99},
};

std::string DeveloperPayload() {
    constexpr std::string_view kAlphabet = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::size_t kLength = 16;
    std::string payload(kLength, ' ');
    for (char& letter : payload) letter = kAlphabet[engine::Random::Range(0, kAlphabet.size())];
    Log::Info("randomString: {}", payload);
    return payload;
}

}  // namespace

PurchaseHandlerEngine::PurchaseHandlerEngine() {
    // What an earlier run left owed is paid whether or not the store can be reached in this one.
    engine::Dispatcher::OnPoll->AddListener(this, &PurchaseHandlerEngine::GrantPendingPurchases);
}

void PurchaseHandlerEngine::Init(const std::vector<ProductConfiguration>& purchasingConfiguration,
                                 ProductsCallback successfulCallback, FailureCallback failureCallback) {
    OnInitializedSuccessfulCallback_ = std::move(successfulCallback);
    OnInitializedFailureCallback_ = std::move(failureCallback);
    std::vector<platform::ProductDefinition> definitions;
    for (const ProductConfiguration& product : purchasingConfiguration) definitions.push_back(Define(product));
    // The store answers through the listener methods of this object, which call the two callbacks,
    // so those must be in place before this call. A retry replaces them.
    platform::Get<platform::Store>().Initialize(*this, StoreName(), definitions);
}

void PurchaseHandlerEngine::BuyProduct(const std::string& productID, PurchasedCallback callback,
                                       FailureCallback failureCallback) {
    // `ProcessPurchase` tells an awaited transaction by this callback and `currProductID_`, so
    // both must be set before the store can deliver anything for the purchase.
    OnPurchaseSuccessfulCallback_ = std::move(callback);
    OnPurchaseFailedCallback_ = std::move(failureCallback);
    currProductID_ = productID;
    const std::string payload = CurrentPlatform::Is(CurrentPlatform::ANDROID) ? DeveloperPayload() : "";
    platform::Get<platform::Store>().InitiatePurchase(productID, payload);
}

void PurchaseHandlerEngine::OnInitialized() {
    OnInitializedSuccessfulCallback_(AvailableProducts());
}

void PurchaseHandlerEngine::OnInitializeFailed(InitializationFailureReason reason) {
    for (const auto& [failure, text] : kInitializationFailures) {
        if (failure == reason) OnInitializedFailureCallback_(text);
    }
}

PurchaseProcessingResult PurchaseHandlerEngine::ProcessPurchase(const platform::StoreTransaction& transaction) {
    Log::Info("ProcessPurchase: {}", transaction.product.storeSpecificId);
    const std::string& productID = transaction.product.id;
    // This has to be asked before `Add`, which makes the transaction known. A transaction that the
    // store delivers again is neither paid nor tracked a second time here, only committed and
    // answered.
    const bool isNew = !OwedPurchases::IsKnown(transaction.id);
    // The product must match too: if an older transaction for "pack1" arrives while "pack2" is
    // being bought, it is granted as pending and the callbacks go on waiting for "pack2".
    const bool isAwaited = OnPurchaseSuccessfulCallback_ && productID == currProductID_;
    if (isNew) OwedPurchases::Add({transaction.id, productID}, isAwaited);

    // The store must keep the transaction until the note of it is safe on the disk.
    const bool isSafe = engine::Settings::CommitDurably();

    if (isNew) {
        if (isAwaited) {
            Log::Info("OnPurchaseSuccessfulCallback");
            // `EndPurchase` empties the members before the returned callback runs, so a callback
            // that starts another purchase does not have its new callbacks wiped afterwards.
            EndPurchase()(transaction.id);
        } else {
            Log::Info("Pending Purchase");
            GrantPendingPurchases();
        }
        TrackPurchase(productID);
    }
    // After a failed commit the store is told to keep the transaction, even though the code above
    // has already handed it on.
    return isSafe ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void PurchaseHandlerEngine::OnPurchaseFailed(const std::string&, platform::PurchaseFailureReason reason) {
    Log::Info("PURCHASE FAILED: {}", Name(reason));
    // The copy must come first, because `EndPurchase` clears the member. Calling it last lets the
    // callback start a new purchase.
    const FailureCallback failureCallback = OnPurchaseFailedCallback_;
    EndPurchase();
    failureCallback(std::string(Name(reason)));
}

PurchasedCallback PurchaseHandlerEngine::EndPurchase() {
    OnPurchaseFailedCallback_ = nullptr;
    return std::exchange(OnPurchaseSuccessfulCallback_, nullptr);
}

void PurchaseHandlerEngine::TrackSuccessfullPurchase() const {
    Log::Info("TRACK: {}", currProductID_);
}

std::vector<PurchaseProduct> PurchaseHandlerEngine::AvailableProducts() {
    std::vector<PurchaseProduct> products;
    for (const platform::StoreProduct& product : platform::Get<platform::Store>().Products()) {
        // A product that the store does not offer is left out, so
        // `PurchaseManager::GetPurchaseProduct` throws for it.
        if (!product.availableToPurchase) continue;
        products.push_back({
            .id = product.definition.id,
            .title = product.title,
            .description = product.description,
            .currency = product.isoCurrencyCode,
            .price = Format::General(product.price),
            .priceWithCurrency = product.priceText,
            .productType = product.definition.type,
            .isPurchased = product.hasReceipt,
        });
    }
    return products;
}

// The loop ends because each pass redeems the note it was given, so `NextDue` cannot return that
// one again. It runs on polls as well as for a new transaction that nobody awaits.
void PurchaseHandlerEngine::GrantPendingPurchases() {
    while (const auto note = OwedPurchases::NextDue()) HandlePendingConsumableOnInit(*note);
}

void PurchaseHandlerEngine::HandlePendingConsumableOnInit(const OwedPurchases::Note& note) {
    Log::Info("HandlePendingConsumableOnInit: {}", note.productID);
    // While a purchase is in progress the id must stay as it is, or `ProcessPurchase` would no
    // longer recognise the awaited transaction.
    if (!OnPurchaseSuccessfulCallback_) currProductID_ = note.productID;
    if (Products::IsOffer(note.productID)) Log::Info("PURCHASED PRODUCT = {}", note.productID);

    // `NextDue` has just named this note as payable and nothing has run in between that could take
    // it. `value` throws if that ever stops being true, so no coins are added without a note.
    const double coins = OwedPurchases::Redeem(note.transactionID).value();
    Log::Info("Rewarding {}coins", Format::General(coins));
    GlobalsAccessor::AddCoinsWithEvent(coins, ChipsEarnedType::Purchase);
    // The coins are already in the balance here, so a missing shop handler costs the player only
    // the message.
    if (const auto& shopHandler = PurchaseManager::instance->globalShopHandler) shopHandler->ShowPurchaseSuccess(coins);
}

void PurchaseHandlerEngine::TrackPurchase(const std::string& productID) {
    const Products::CoinPack* listed = Products::FindCoinPack(productID);
    // A former deal has no entry among the coin packs, so it is looked up separately. It is only
    // reported here, and its `coins` stay 0.
    for (const Products::CoinPack& deal : kFormerDeals) {
        if (deal.id == productID) listed = &deal;
    }

    if (listed) {
        FirebaseEventCreator::LogPurchaseEvent(std::string(listed->trackingName), listed->revenue);
    } else if (Products::IsOffer(productID)) {
        // The revenue comes from the id, so "liveops_4_99" reports 4.99, and an offer whose id has
        // no readable price reports 0.
        FirebaseEventCreator::LogPurchaseEvent(productID, Products::OfferPrice(productID).value_or(0));
    } else {
        FirebaseEventCreator::LogPurchaseEvent("", 0);
    }
}

}  // namespace Orvalis::Purchase
