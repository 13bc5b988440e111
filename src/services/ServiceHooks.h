#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Static.h"
#include "rules/Paytables.h"

/// What the phone services need from the floors above them. Each slot is harmless until its owner fills it.
struct ServiceHooks {
    /// A table's setting as of the hand that was just played.
    struct TableFigures {
        Paytables::PaytableType variant{};
        int currentBet = 0;
        /// The lines or hands that were played.
        int quantity = 0;
        int maxHands = 0;
    };

    static engine::Static<ServiceHooks> instance;

    /// Whether the saved consent lets analytics be collected.
    std::function<bool()> hasConsent = [] { return false; };
    std::function<int()> giftRemainingSeconds = [] { return 0; };

    /// The coins of the stored special offer, running or not; nothing unless it is well formed and sells this product.
    std::function<std::optional<double>(const std::string& productID)> offerRewardCoins = [](const std::string&) {
        return std::nullopt;
    };
    std::function<void()> endOffer = [] {};

    std::function<double()> bucketCoinValue = [] { return 0.0; };
    /// Empties the golden bucket after its purchase.
    std::function<void()> bucketPurchased = [] {};

    std::function<TableFigures()> spinTable = [] { return TableFigures(); };
    std::function<TableFigures()> multiTable = [] { return TableFigures(); };
};

inline engine::Static<ServiceHooks> ServiceHooks::instance;
