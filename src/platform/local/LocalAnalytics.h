#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/local/StandIn.h"

namespace SQLite {
class Statement;
}

namespace platform::local {

class DeviceDatabase;

/// Records the latest analytics events in device.db. Its dependencies are on the device, so the check fails only when
/// a test says so.
class LocalAnalytics : public Analytics, public StandIn {
public:
    static constexpr int kMaxEvents = 2000;

    struct Record {
        std::string name;
        /// A JSON object, in the order of logging.
        std::string parameters;

        bool operator==(const Record&) const = default;
    };

    explicit LocalAnalytics(DeviceDatabase& database);
    ~LocalAnalytics() override;

    void CheckAndFixDependencies(engine::Callback<DependencyStatus> onStatus) override;
    void StartDefaultApp() override { started_ = true; }
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void LogForCrashReport(const std::string& line) override;

    bool IsCollecting() const { return started_ && collecting_; }
    /// Oldest first.
    std::vector<Record> Events() const;
    const std::deque<std::string>& CrashReportLines() const { return crashReportLines_; }

private:
    DeviceDatabase& database_;
    std::unique_ptr<SQLite::Statement> insert_;
    std::deque<std::string> crashReportLines_;
    bool started_ = false;
    bool collecting_ = false;
};

}  // namespace platform::local
