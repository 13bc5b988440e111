#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Clock.h"

namespace platform {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    /// In the device's local time.
    engine::DateTime fireTime;
    std::uint32_t colorRgba = 0;
    std::string smallIcon;
    bool cancelWhenTapped = false;
};

/// The phone's local notifications.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Plans a notification on a registered channel, and returns the id that the phone gave it.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

}  // namespace platform
