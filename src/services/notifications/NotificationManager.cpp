/*
 * Chooses the notification handler for the current platform, with Fire OS sharing the Android one,
 * and puts it in place of the initial handler that does nothing.
 */
#include "services/notifications/NotificationManager.h"

#include "services/CurrentPlatform.h"
#include "services/HandlerCreator.h"
#include "services/notifications/NotificationHandlerAndroid.h"

namespace Orvalis::Notifications {

engine::Static<NotificationManager> NotificationManager::instance;

void NotificationManager::Init() {
    const PerPlatform<HandlerCreator::Factory<INotificationHandler>> handler{
        .iOS = HandlerCreator::Create<NotificationHandlerIOS>,
        .android = HandlerCreator::Create<NotificationHandlerAndroid>,
        .fireOS = HandlerCreator::Create<NotificationHandlerAndroid>,
    };
    // The first call picks this platform's factory, and the second runs it.
    notificationHandler_ = handler.Current()();
}

}  // namespace Orvalis::Notifications
