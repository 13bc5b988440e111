#pragma once

#include "platform/Messaging.h"
#include "platform/local/StandIn.h"

namespace platform::local {

class DeviceDatabase;

/// Issues a random token, which is kept in device.db until it is deleted. A request that fails gets no answer.
class LocalMessaging : public Messaging, public StandIn {
public:
    explicit LocalMessaging(DeviceDatabase& database);

    void RequestToken() override;
    void DeleteToken() override;

    /// Sends the game a message.
    void Push(const PushMessage& message);

private:
    void AnnounceToken();

    DeviceDatabase& database_;
    bool requested_ = false;
};

}  // namespace platform::local
