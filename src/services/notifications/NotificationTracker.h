#pragma once

#include <map>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

/// Plans the notifications anew at every resume, and keeps a stored table of the fire times that are registered with
/// it. The first tracker of a run outlives scene loads, and later ones remove themselves.
class NotificationTracker : public engine::Component {
public:
    static inline engine::Static<engine::Ref<NotificationTracker>> instance;

    /// The delay is in seconds from now.
    static void RegisterNotification(int id, int delay);

private:
    static inline engine::Static<bool> isFirstStart_{true};
    static inline engine::Static<std::map<int, engine::DateTime>> notificationTriggerDates_;

    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    static void Load();
    static void Save();
    static void ClearFiredNotifications();
    static void TrackLastFiredNotification();
    /// No analytics event is defined for a fired notification.
    static void TrackNotificationsEvent(const std::string& /*id*/) {}
};
