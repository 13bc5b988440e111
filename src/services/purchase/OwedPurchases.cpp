#include "services/purchase/OwedPurchases.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "services/ServiceHooks.h"
#include "services/purchase/Products.h"
#include "state/GlobalsAccessor.h"
#include "state/SettingKeys.h"

namespace {

using engine::Settings;

/// The slowest screens pay three frames after they hear of a purchase.
constexpr int kFramesForScreens = 5;

struct Debt {
    OwedPurchases::Note note;
    /// What the product was worth when the store reported it. A new offer or a cloud download may come before the
    /// payment, and the player never gets less than this.
    double promisedCoins = 0;
    /// Set for a purchase that a screen of this run started: the frame from which it is no longer theirs to pay.
    std::optional<std::int64_t> dueFrame;
};

class Ledger {
public:
    std::vector<Debt> debts;
    /// Its copies are the holds.
    const OwedPurchases::Hold hold = std::make_shared<char>();
    bool startupSettled = false;

    Ledger() {
        const std::string stored = Settings::GetString(SettingKeys::kOwedPurchases, "[]");
        for (const auto& entry : nlohmann::json::parse(stored, nullptr, false)) {
            try {
                debts.push_back({{entry.at("transaction"), entry.at("product")}, entry.at("coins")});
            } catch (const nlohmann::json::exception&) {
                engine::Log::Error("An owed purchase cannot be read: {}", stored);
            }
        }
    }

    bool IsHeld() const { return hold.use_count() > 1; }

    void Add(Debt debt) {
        debts.push_back(std::move(debt));
        Save();
    }

    std::optional<Debt> Take(const std::string& transactionID) {
        const auto found = std::ranges::find(debts, transactionID, [](const Debt& d) { return d.note.transactionID; });
        if (found == debts.end() || IsHeld()) return std::nullopt;
        Debt debt = std::move(*found);
        debts.erase(found);
        Save();
        // A download since the store's report may have brought back an older flag.
        GlobalsAccessor::SetHasMadePurchase(true);
        Settings::SetInt(SettingKeys::kPurchaseNotUploaded, 1);
        return debt;
    }

private:
    void Save() const {
        auto stored = nlohmann::json::array();
        for (const Debt& debt : debts) {
            stored.push_back({{"transaction", debt.note.transactionID},
                              {"product", debt.note.productID},
                              {"coins", debt.promisedCoins}});
        }
        Settings::SetString(SettingKeys::kOwedPurchases, stored.dump());
    }
};

engine::Static<Ledger> ledger;

/// Set for good: the store may deliver a transaction again long after it was paid, if it never heard that it arrived.
std::string KnownKey(const std::string& transactionID) {
    return "transaction:" + transactionID;
}

double WorthNow(const std::string& productID) {
    const ServiceHooks& hooks = ServiceHooks::instance;
    if (const Products::CoinPack* pack = Products::FindCoinPack(productID)) return pack->coins;
    if (Products::IsOffer(productID)) {
        const double baseCoins = Products::OfferBaseCoins(Products::OfferPrice(productID).value_or(0));
        return std::trunc(hooks.offerRewardCoins(productID).value_or(baseCoins));
    }
    return Products::IsBucket(productID) ? hooks.bucketCoinValue() : 0;
}

void UseUp(const std::string& productID) {
    const ServiceHooks& hooks = ServiceHooks::instance;
    if (Products::IsOffer(productID)) {
        // An offer of another product has not been bought, and stays on sale.
        if (hooks.offerRewardCoins(productID)) hooks.endOffer();
    } else if (Products::IsBucket(productID)) {
        hooks.bucketPurchased();
    }
}

}  // namespace

std::optional<double> OwedPurchases::Redeem(const std::string& transactionID) {
    const std::optional<Debt> debt = ledger->Take(transactionID);
    if (!debt) return std::nullopt;

    // The note is gone now, so nothing that goes wrong in the offer or the bucket may keep the coins from the caller.
    double coins = debt->promisedCoins;
    engine::Guarded([&] {
        coins = std::max(coins, WorthNow(debt->note.productID));
        UseUp(debt->note.productID);
    });
    return coins;
}

bool OwedPurchases::Claim(const Orvalis::Purchase::PurchaseEvent& purchase) {
    return ledger->Take(purchase.transactionID).has_value();
}

void OwedPurchases::StartupSettled() {
    ledger->startupSettled = true;
}

OwedPurchases::Hold OwedPurchases::HoldPayments() {
    return ledger->hold;
}

bool OwedPurchases::IsKnown(const std::string& transactionID) {
    return Settings::HasKey(KnownKey(transactionID));
}

void OwedPurchases::Add(const Note& note, bool forScreens) {
    Debt debt{note, WorthNow(note.productID)};
    if (forScreens) debt.dueFrame = engine::Time::FrameCount() + kFramesForScreens;
    ledger->Add(std::move(debt));
    Settings::SetString(KnownKey(note.transactionID), note.productID);
}

std::optional<OwedPurchases::Note> OwedPurchases::NextDue() {
    if (ledger->IsHeld()) return std::nullopt;
    for (const Debt& debt : ledger->debts) {
        if (debt.dueFrame ? *debt.dueFrame <= engine::Time::FrameCount() : ledger->startupSettled) return debt.note;
    }
    return std::nullopt;
}
