/*
 * Stores each notification as a row with its fire time in ticks. Nothing runs when that time
 * comes: scheduled and displayed differ only in how the fire time compares with the clock when a
 * cancel method is called.
 */
#include "platform/local/LocalNotificationCenter.h"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include "platform/local/DeviceDatabase.h"

namespace platform::local {

LocalNotificationCenter::LocalNotificationCenter(DeviceDatabase& database) : database_(database) {}

int LocalNotificationCenter::Send(const Notification& notification, const std::string& channelId) {
    if (!channels_.contains(channelId)) throw std::invalid_argument("No notification channel has the id " + channelId);
    // NULL lets SQLite choose the id. The seven values after it go by position, so their order
    // must match the table's columns.
    SQLite::Statement insert(database_.Sql(), "INSERT INTO notifications VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)");
    SQLite::bind(insert, channelId, notification.title, notification.text,
                 notification.fireTime.time_since_epoch().count(), notification.colorRgba, notification.smallIcon,
                 int{notification.cancelWhenTapped});
    insert.exec();
    // Must be read before the next insert on this connection, which would change it.
    return static_cast<int>(database_.Sql().getLastInsertRowid());
}

void LocalNotificationCenter::CancelAllScheduled() {
    DeleteRelativeToNow("DELETE FROM notifications WHERE fire_ticks > ?");
}

void LocalNotificationCenter::CancelAllDisplayed() {
    // Takes the moment of firing itself, which the strict comparison for scheduled ones leaves
    // out, so no row falls under both.
    DeleteRelativeToNow("DELETE FROM notifications WHERE fire_ticks <= ?");
}

std::vector<Notification> LocalNotificationCenter::Plan() const {
    std::vector<Notification> plan;
    SQLite::Statement row(database_.Sql(), "SELECT * FROM notifications ORDER BY id");
    while (row.executeStep()) {
        plan.push_back({
            .title = row.getColumn("title").getString(),
            .text = row.getColumn("text").getString(),
            .fireTime = engine::DateTime(engine::TimeSpan(row.getColumn("fire_ticks").getInt64())),
            .colorRgba = row.getColumn("color").getUInt(),
            .smallIcon = row.getColumn("icon").getString(),
            .cancelWhenTapped = row.getColumn("cancel_when_tapped").getInt() != 0,
        });
    }
    return plan;
}

void LocalNotificationCenter::DeleteRelativeToNow(const char* statement) {
    SQLite::Statement remove(database_.Sql(), statement);
    // Compared as a bare number with the stored ticks, so fire times must be in local time as
    // well.
    remove.bind(1, engine::Clock::LocalNow().time_since_epoch().count());
    remove.exec();
}

}  // namespace platform::local
