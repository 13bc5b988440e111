#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Analytics.h"
#include "state/ChipsTypes.h"

/// Sends analytics events: at once when the service is ready, or else, in order, when it becomes so.
class FirebaseEventCreator {
public:
    using Parameter = platform::AnalyticsParameter;

    static void LogEvent(const std::string& name);
    /// `LogEvent("rewarded_video", Parameter{"placement", "store"})`
    static void LogEvent(const std::string& name, const Parameter& parameter);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    /// Both report the balance, so they are called before it changes. Neither takes `None`.
    static void LogCashEarnedEvent(double earnedCoins, ChipsEarnedType earnedType);
    static void LogCashSpentEvent(double spentCoins, ChipsSpentType spentType);

    /// Both take the table's figures from `ServiceHooks`.
    static void LogHandsPlayedSpinEvent();
    static void LogHandsPlayedMultiEvent();

    static void LogPurchaseEvent(const std::string& trackingID, double price);

    static std::vector<Parameter> CreateParameters(const std::vector<Parameter>& parameters) { return parameters; }
    static void DebugLog(std::string_view name);
};
