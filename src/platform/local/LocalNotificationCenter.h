#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/NotificationCenter.h"

namespace platform::local {

class DeviceDatabase;

/// Keeps the plan of notifications in device.db. One counts as displayed from its fire time on.
class LocalNotificationCenter : public NotificationCenter {
public:
    explicit LocalNotificationCenter(DeviceDatabase& database);

    void RegisterChannel(const NotificationChannel& channel) override { channels_.insert(channel.id); }
    /// Throws for a channel that was not registered.
    int Send(const Notification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

    /// Scheduled and displayed alike, in the order in which they were sent.
    std::vector<Notification> Plan() const;

private:
    void DeleteRelativeToNow(const char* statement);

    DeviceDatabase& database_;
    std::set<std::string> channels_;
};

}  // namespace platform::local
