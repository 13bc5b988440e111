#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

constexpr std::string_view Name(DependencyStatus status) {
    constexpr std::string_view kNames[] = {"Available", "UnavailableDisabled", "UnavailableOther"};
    return kNames[static_cast<int>(status)];
}

/// The analytics and crash-report service.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// The check runs on a worker thread; `onStatus` is called on the main one.
    virtual void CheckAndFixDependencies(engine::Callback<DependencyStatus> onStatus) = 0;
    /// Starts the service's default app instance, once the dependencies are available.
    virtual void StartDefaultApp() = 0;

    /// Events that are logged while collection is off are dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;

    /// Adds a line to what a crash report would carry.
    virtual void LogForCrashReport(const std::string& line) = 0;
};

}  // namespace platform
