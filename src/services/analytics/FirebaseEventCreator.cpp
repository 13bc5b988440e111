/*
 * Builds the game's analytics events and sends them by one path, the LogEvent that takes a list.
 * That method sends at once when Firebase is ready, holds the event while the start is still
 * undecided, and drops it once the start has failed. Coin events share one helper and hands-played
 * events another, which keeps their parameters alike.
 */
#include "services/analytics/FirebaseEventCreator.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "platform/Services.h"
#include "services/ServiceHooks.h"
#include "services/analytics/FirebaseInitializer.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/EngineEventExtension.h"

namespace {

using Parameter = FirebaseEventCreator::Parameter;

// The text becomes a parameter key in LogCoinEconomy. The lookup uses at(), which throws
// std::out_of_range for a type without an entry, so a new type needs a line here.
const std::map<ChipsEarnedType, const char*> cashEarnedString{
    {ChipsEarnedType::Install, "coins_earned_install"},
    {ChipsEarnedType::FacebookLogin, "coins_earned_facebook_login"},
    {ChipsEarnedType::WatchedAd, "coins_earned_watched_ad"},
    {ChipsEarnedType::Purchase, "coins_earned_purchase"},
    {ChipsEarnedType::HourlyFreeBonus, "coins_earned_hourly_free_bonus"},
    {ChipsEarnedType::Gameplay, "coins_earned_gameplay"},
    {ChipsEarnedType::LiveOpsFreeCoins, "coins_earned_live_ops_free_coins"},
};

const std::map<ChipsSpentType, const char*> cashSpentString{{ChipsSpentType::Gameplay, "coins_spent_gameplay"}};

void LogCoinEconomy(const char* flow, double coins) {
    // 500 coins for a watched ad give the current balance and coins_earned_watched_ad = 500. The
    // balance is read now, even if the event is then held.
    FirebaseEventCreator::LogEvent("coin_economy", {{"coins_balance", GlobalsAccessor::Coins()}, {flow, coins}});
}

void LogHandsPlayed(const ServiceHooks::TableFigures& table, const char* type, const char* game,
                    const Parameter& size) {
    // With 25 lines at a bet of 5, bet_increment is the text "5" and bet_per_hand the number 125.
    // The widening comes before the multiplication, so the product cannot overflow an int.
    const std::vector<Parameter> parameters{
        {"bet_increment", std::to_string(table.currentBet)},
        {"bet_per_hand", std::int64_t{table.quantity} * table.currentBet},
        {"credit_amount", engine::Settings::GetString(SavedPrefKeys::CREDIT_VALUE)},
        {"type", type},
        {game, std::string(Paytables::ValueName(table.variant))},
        size,
    };
    FirebaseEventCreator::LogEvent("hands_played", parameters);
}

}  // namespace

void FirebaseEventCreator::LogEvent(const std::string& name) {
    LogEvent(name, std::vector<Parameter>());
}

void FirebaseEventCreator::LogEvent(const std::string& name, const Parameter& parameter) {
    LogEvent(name, std::vector{parameter});
}

void FirebaseEventCreator::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (*FirebaseInitializer::isInitialized) {
        platform::Get<platform::Analytics>().LogEvent(name, parameters);
    } else if (!*FirebaseInitializer::hasFailed) {
        // The closure owns its list, because the caller's may be gone by the time it runs. It
        // calls LogEvent anew, so isInitialized has to be true before OnInitialized is raised, or
        // the event would not be sent then.
        const auto send = [name, held = CreateParameters(parameters)] { LogEvent(name, held); };
        EngineEventExtension::AddSingleCallListener(FirebaseInitializer::OnInitialized, {engine::wholeRun, send});
    }
}

void FirebaseEventCreator::LogCashEarnedEvent(double earnedCoins, ChipsEarnedType earnedType) {
    LogCoinEconomy(cashEarnedString.at(earnedType), earnedCoins);
}

void FirebaseEventCreator::LogCashSpentEvent(double spentCoins, ChipsSpentType spentType) {
    LogCoinEconomy(cashSpentString.at(spentType), spentCoins);
}

void FirebaseEventCreator::LogHandsPlayedSpinEvent() {
    const auto table = ServiceHooks::instance->spinTable();
    LogHandsPlayed(table, "spin", "spin_game", {"spin_line", std::to_string(table.quantity)});
}

void FirebaseEventCreator::LogHandsPlayedMultiEvent() {
    const auto table = ServiceHooks::instance->multiTable();
    // The size sent here is maxHands, while bet_per_hand is worked out from quantity.
    LogHandsPlayed(table, "multi", "multi_game", {"multi_hands", std::to_string(table.maxHands)});
}

void FirebaseEventCreator::LogPurchaseEvent(const std::string& trackingID, double price) {
    LogEvent("purchase", {{"id", trackingID}, {"revenue", price}});
}

void FirebaseEventCreator::DebugLog(std::string_view name) {
    engine::Log::Info("Firebase Event: {} BaseParameters:", name);
}
