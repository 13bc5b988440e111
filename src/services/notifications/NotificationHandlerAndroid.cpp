/*
 * Plans local notifications through the phone's notification center and hands push registration to
 * `PlayFabAndroidPushNotifications`. Scheduling and cancelling share one flag, which lets a run of
 * cancels do its work just once. Turning permission on registers for push and asks for a token;
 * revoking it undoes the registration.
 */
#include "services/notifications/NotificationHandlerAndroid.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "platform/Messaging.h"
#include "platform/NotificationCenter.h"
#include "platform/Services.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/notifications/PlayFabAndroidPushNotifications.h"
#include "state/SavedPrefKeys.h"

namespace Orvalis::Notifications {
namespace {

using platform::NotificationChannel;

const NotificationChannel kChannel{"0", "Default Channel", "Generic notifications",
                                   NotificationChannel::Importance::High};
constexpr std::uint32_t kRed = 0xe61400ff;

}  // namespace

void NotificationHandlerAndroid::ScheduleNotification(const std::string& title, const std::string& text,
                                                      int notificationID, int delayInSeconds) {
    // Returns before the flag is touched, so a dropped request does not count as something to
    // cancel.
    if (!*FirebaseInitializer::isInitialized) return;
    canceledScheduledNotification_ = false;

    auto& center = platform::Get<platform::NotificationCenter>();
    center.RegisterChannel(kChannel);
    engine::Log::Info("ScheduleNotification: {} / {} / {}", text, notificationID, delayInSeconds);
    const platform::Notification notification{
        .title = title,
        .text = text,
        .fireTime = engine::Clock::LocalNow() + std::chrono::seconds(delayInSeconds),
        .colorRgba = kRed,
        .smallIcon = "default_icon",
        .cancelWhenTapped = true,
    };
    engine::Log::Info("NotificationID = {}", center.Send(notification, kChannel.id));
}

void NotificationHandlerAndroid::CancelNotification(int) {
    // A caller that cancels a plan id by id reaches this once per id. The first call clears
    // everything, and the others return here until something is scheduled again.
    if (*canceledScheduledNotification_) return;
    canceledScheduledNotification_ = true;

    auto& center = platform::Get<platform::NotificationCenter>();
    center.CancelAllScheduled();
    center.CancelAllDisplayed();
}

void NotificationHandlerAndroid::RequestNotificationPermission() {
    if (engine::Settings::GetInt(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED) == 0) return;
    // Comes before the token request, so that with analytics ready the token listener is already
    // attached when the token arrives.
    PlayFabAndroidPushNotifications::RegisterForPushWhenReady();
    platform::Get<platform::Messaging>().RequestToken();
}

void NotificationHandlerAndroid::RevokePermission() {
    PlayFabAndroidPushNotifications::UnregisterFromPush();
}

}  // namespace Orvalis::Notifications
