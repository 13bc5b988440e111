/*
 * Keeps a table of notification ids and fire times in memory and mirrors it to the settings as
 * text. Starting loads the table and drops the entries whose time has passed. Each later resume
 * looks for the entry that fired last, drops the fired ones and, if notifications are on, has
 * `NotificationHandler` build its plan again. The table is static, so all trackers of a run share
 * it.
 */
#include "services/notifications/NotificationTracker.h"

#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Settings.h"
#include "services/notifications/NotificationHandler.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/DateParser.h"
#include "toolkit/Format.h"
#include "toolkit/StringExtension.h"

namespace {

using engine::Settings;

// Rounds down, so a time half a second ahead gives 0 and one half a second ago gives -1. Both
// count as fired for the callers, which test for `<= 0`.
std::int64_t SecondsUntil(engine::DateTime fireTime) {
    return std::chrono::floor<std::chrono::seconds>(fireTime - engine::Clock::LocalNow()).count();
}

}  // namespace

void NotificationTracker::RegisterNotification(int id, int delay) {
    (*notificationTriggerDates_)[id] = engine::Clock::LocalNow() + std::chrono::seconds(delay);
    // Writes the whole table at once, so the entry survives if the game is closed right after.
    Save();
}

void NotificationTracker::OnStart() {
    isFirstStart_ = false;
    Load();
    ClearFiredNotifications();
    if (*instance) {
        Object().Destroy();
    } else {
        instance = this;
        Object().KeepAcrossLoads();
    }
}

void NotificationTracker::OnApplicationPause(bool paused) {
    // Before the start the table is not loaded, and saving it would wipe the stored one.
    if (paused || *isFirstStart_) return;
    // Must run before the clearing, which erases the very entries this looks for.
    TrackLastFiredNotification();
    ClearFiredNotifications();
    if (Settings::GetInt(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED) == 1) {
        NotificationHandler::ScheduleNotifications();
    }
}

void NotificationTracker::Load() {
    notificationTriggerDates_->clear();
    std::istringstream stored(Settings::GetString(SavedPrefKeys::REGISTERED_NOTIFICATIONS));
    for (std::string entry; std::getline(stored, entry, ';');) {
        // An entry is the id, a `$` and the date. Without a `$`, `separator + 1` wraps round to 0
        // and both parsers get the whole entry.
        const std::size_t separator = entry.find('$');
        if (entry.empty() || separator == 0) continue;
        const auto id = StringExtension::TryInt(entry.substr(0, separator));
        const auto fireTime = DateParser::TryParse(entry.substr(separator + 1));
        if (!id || !fireTime) {
            engine::Log::Warning("A registered notification cannot be read: {}", entry);
            // Ends the reading but keeps the entries before this one.
            return;
        }
        notificationTriggerDates_->emplace(*id, *fireTime);
    }
}

void NotificationTracker::Save() {
    std::string stored;
    for (const auto& [id, fireTime] : *notificationTriggerDates_) {
        stored += fmt::format("{}${};", id, Format::Date(fireTime));
    }
    Settings::SetString(SavedPrefKeys::REGISTERED_NOTIFICATIONS, stored);
}

void NotificationTracker::ClearFiredNotifications() {
    std::erase_if(*notificationTriggerDates_, [](const auto& entry) { return SecondsUntil(entry.second) <= 0; });
    Save();
}

void NotificationTracker::TrackLastFiredNotification() {
    engine::Log::Info("TrackLastFiredNotification");
    if (Settings::GetInt(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED) == 0) return;
    if (GlobalsAccessor::PlayedSessions() == 0) return;

    std::optional<int> lastFired;
    std::int64_t lastSeconds = 0;
    for (const auto& [id, fireTime] : *notificationTriggerDates_) {
        const std::int64_t seconds = SecondsUntil(fireTime);
        engine::Log::Info("{}: {}", id, seconds);
        // Among the fired entries the one closest to now wins: of -7200, -60 and 300 seconds it is
        // -60. On a tie the lower id stays, because the map is walked in ascending order and the
        // comparison is strict.
        if (seconds <= 0 && (!lastFired || seconds > lastSeconds)) {
            lastFired = id;
            lastSeconds = seconds;
        }
    }
    if (lastFired) TrackNotificationsEvent(std::to_string(*lastFired));
}
