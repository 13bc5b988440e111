#pragma once

/// The game's plan of local notifications: seven that call the player back, and the free gift's reminder.
class NotificationHandler {
public:
    /// Replaces the whole plan, so that its delays count from now.
    static void ScheduleNotifications();
    static void CancelNotifications();
    /// Plans the reminder for when the gift is ready, unless it already is.
    static void ScheduleCoinGiftNotification();
};
