/*
 * Stores analytics events as rows in the shared database and keeps the latest crash report lines
 * in memory. LogEvent turns the parameters into JSON and runs one prepared insert; Events reads
 * the rows back. Nothing is recorded until the app has been started and collection enabled.
 */
#include "platform/local/LocalAnalytics.h"

#include <future>

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/local/DeviceDatabase.h"

namespace platform::local {
namespace {

constexpr std::size_t kMaxCrashReportLines = 64;

std::string ToJson(const std::vector<AnalyticsParameter>& parameters) {
    auto object = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit stores each value with its own JSON type. A repeated name overwrites the
        // earlier value but keeps its position.
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    // Invalid UTF-8 is replaced with a substitute character; by default dump would throw. The
    // indent of -1 keeps it on one line.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

LocalAnalytics::LocalAnalytics(DeviceDatabase& database) : database_(database) {
    // Prepared once and reused for each event. The statement belongs to the open database, so that
    // database must outlive this object.
    insert_ = std::make_unique<SQLite::Statement>(database_.Sql(),
                                                  "INSERT INTO analytics_events (name, parameters) VALUES (?, ?)");
}

LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::CheckAndFixDependencies(engine::Callback<DependencyStatus> onStatus) {
    // The failure flag is read here on the calling thread, and the worker gets only a copy.
    const auto check = [fails = ToldToFail()] {
        return fails ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
    };
    // The answer waits for the worker, so that the frame in which it arrives never depends on the scheduler.
    Answer([onStatus, status = std::async(std::launch::async, check).share()] { onStatus(status.get()); });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Events logged too early are dropped, not held back for later.
    if (!IsCollecting()) return;
    // A statement must be reset before it can be bound again. After a failed insert, reset would
    // throw that old error once more; tryReset only returns it.
    insert_->tryReset();
    insert_->bind(1, name);
    insert_->bind(2, ToJson(parameters));
    // Events are logged in the middle of coin operations, which a full disk must not cut short.
    try {
        insert_->exec();
    } catch (const SQLite::Exception& error) {
        engine::Log::Warning("The analytics event {} was dropped: {}", name, error.what());
    }
}

void LocalAnalytics::LogForCrashReport(const std::string& line) {
    // At 64 lines the oldest makes room, so the count never passes the limit.
    if (crashReportLines_.size() == kMaxCrashReportLines) crashReportLines_.pop_front();
    crashReportLines_.push_back(line);
}

std::vector<LocalAnalytics::Record> LocalAnalytics::Events() const {
    std::vector<Record> events;
    // Ids rise with each insert, so this is the order of logging. The table's trigger has already
    // removed the oldest rows beyond the limit.
    SQLite::Statement query(database_.Sql(), "SELECT name, parameters FROM analytics_events ORDER BY id");
    while (query.executeStep()) events.push_back({query.getColumn(0).getString(), query.getColumn(1).getString()});
    return events;
}

}  // namespace platform::local
