#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

/// The current special offer: a store product with a bonus, on sale for 24 hours. All of it follows from two stored
/// settings, its start and its text, such as "liveops_4_99;20;7". A malformed text reads as no offer, worth nothing.
class LiveOpsPackData {
public:
    struct Terms {
        std::string packID;
        /// Extra coins, in percent.
        float bonus = 0;
        int id = 0;
    };

    static constexpr int durationLiveOpsPack = 86400;

    static std::optional<Terms> Parse(std::string_view text);

    static std::string CurrentLiveOpsPack();
    static void SetCurrentLiveOpsPack(std::string_view text);
    static engine::DateTime CurrentPackStartTime();
    static void SetCurrentPackStartTime(engine::DateTime time);
    static void EndOffer() { SetCurrentPackStartTime(engine::kMinDateTime); }

    static std::string PackID() { return CurrentTerms().packID; }
    static float Bonus() { return CurrentTerms().bonus; }
    static int ID() { return CurrentTerms().id; }
    /// In dollars, as the product's id names it.
    static float Price();
    static float BaseCoins();
    static float RewardCoins();
    /// The same, but nothing unless the offer, running or not, is for this product.
    static std::optional<double> RewardCoinsFor(const std::string& productID);

    static int RemainingSecond();
    /// "23:59:59"
    static std::string TimerText();
    static bool PackIsActive();

private:
    static Terms CurrentTerms() { return Parse(CurrentLiveOpsPack()).value_or(Terms()); }
};
