#pragma once

#include <string>

#include "services/notifications/NotificationManager.h"

namespace Orvalis::Notifications {

/// Local notifications and push registration on Android. The phone numbers notifications itself, so the caller's ids
/// name nothing here.
class NotificationHandlerAndroid : public INotificationHandler {
public:
    /// Dropped while the analytics service is not ready.
    void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                              int delayInSeconds) override;
    /// Cancels every notification of the game, planned or shown.
    void CancelNotification(int notificationID) override;
    void RequestNotificationPermission() override;
    void RevokePermission() override;

private:
    /// Whether nothing has been scheduled since the last cancel.
    static inline engine::Static<bool> canceledScheduledNotification_;
};

}  // namespace Orvalis::Notifications
