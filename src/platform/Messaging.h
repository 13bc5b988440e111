#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace platform {

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::string from;
    std::map<std::string, std::string> data;
    std::optional<Notification> notification;
};

/// The push-messaging service. Its token is a credential: whoever holds it can send to this device.
class Messaging {
public:
    /// Raised on request, and once of the service's own accord when something first listens.
    engine::Event<const std::string&> onTokenReceived;
    engine::Event<const PushMessage&> onMessageReceived;

    virtual ~Messaging() = default;

    virtual void RequestToken() = 0;
    virtual void DeleteToken() = 0;
};

}  // namespace platform
