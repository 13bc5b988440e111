/*
 * Gives the game one entry point for notifications, whatever the platform. `NotificationManager`
 * owns a single handler and passes each call on to it unchanged. The handler starts as the one
 * with empty methods and is replaced in `Init`, so requests made earlier are dropped and not kept
 * for later.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Static.h"

namespace Orvalis::Notifications {

class INotificationHandler {
public:
    // Virtual because the manager deletes its handler through a pointer to this interface.
    virtual ~INotificationHandler() = default;

    // The delay counts in seconds from the call.
    virtual void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                                      int delayInSeconds) = 0;
    virtual void CancelNotification(int notificationID) = 0;
    virtual void RequestNotificationPermission() = 0;
    virtual void RevokePermission() = 0;
};

/// The game sends no notifications on iOS.
class NotificationHandlerIOS : public INotificationHandler {
public:
    void ScheduleNotification(const std::string&, const std::string&, int, int) override {}
    void CancelNotification(int) override {}
    void RequestNotificationPermission() override {}
    void RevokePermission() override {}
};

/// Forwards to the notification handler of this platform. Until `Init` it does nothing.
class NotificationManager {
public:
    static engine::Static<NotificationManager> instance;

    void Init();

    void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                              int delayInSeconds) {
        notificationHandler_->ScheduleNotification(title, text, notificationID, delayInSeconds);
    }
    void CancelNotification(int notificationID) { notificationHandler_->CancelNotification(notificationID); }
    void RequestNotificationPermission() { notificationHandler_->RequestNotificationPermission(); }
    void RevokeNotificationPermission() { notificationHandler_->RevokePermission(); }

private:
    // Never starts out null, which is why the forwarding methods above call it without a check.
    std::unique_ptr<INotificationHandler> notificationHandler_ = std::make_unique<NotificationHandlerIOS>();
};

}  // namespace Orvalis::Notifications
