#pragma once

#include <string>

#include "engine/core/Static.h"

/// Registers this device's messaging token with the backend, once a run, as soon as both the token and the player are
/// known and notifications are on.
class PlayFabAndroidPushNotifications {
public:
    static inline engine::Static<std::string> pushToken;
    static inline engine::Static<std::string> playFabId;
    /// A summary of the last message that arrived.
    static inline engine::Static<std::string> lastMsg;
    static inline engine::Static<bool> isRegistered;

    static void RegisterForPush();
    /// `RegisterForPush` now if the analytics service is ready, or else when it becomes so.
    static void RegisterForPushWhenReady();
    static void UnregisterFromPush();
};
