/*
 * Brings together the messaging token, the player's id and the notification setting, and registers
 * the device with the backend once all of them allow it. `RegisterForPush` may be called at any
 * time and as often as needed: it attaches the message listeners once and returns early while
 * something is missing. The arrival of a token and the readiness of analytics both lead back to
 * it. Incoming messages are only logged and summarised in `lastMsg`.
 */
#include "services/notifications/PlayFabAndroidPushNotifications.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "platform/Messaging.h"
#include "platform/Services.h"
#include "platform/backend/PlayFabClientAPI.h"
#include "services/analytics/FirebaseInitializer.h"
#include "state/SavedPrefKeys.h"

namespace {

using engine::Log;
using Push = PlayFabAndroidPushNotifications;

engine::Static<bool> isListening;

void OnTokenReceived(const std::string& token) {
    // The token is a credential, and stays out of the log.
    Log::Info("PlayFab: Received Registration Token: ");
    Push::pushToken = token;
    // A `RegisterForPush` that ran before the token came has returned without a request, so the
    // attempt is repeated here.
    Push::RegisterForPushWhenReady();
}

void OnMessageReceived(const platform::PushMessage& message) {
    Log::Info("PlayFab: Received a new message from: {}", message.from);
    std::string summary;
    if (!message.data.empty()) {
        const nlohmann::json data = message.data;
        // With the `replace` handler, bytes that are not valid UTF-8 become replacement
        // characters; by default `dump` would throw on them.
        summary += "DATA: " + data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        Log::Info("PlayFab: Received a message with data:");
        for (const auto& [key, value] : message.data) Log::Info("PlayFab data element: {},{}", key, value);
    }
    if (message.notification) {
        Log::Info("PlayFab: Received a notification:");
        summary += "TITLE: " + message.notification->title + "\nBODY: " + message.notification->body + "\n";
    }
    Push::lastMsg = summary;
}

}  // namespace

void PlayFabAndroidPushNotifications::RegisterForPush() {
    // `exchange` returns the old value, so only the first call adds the listeners. Added twice,
    // they would handle each token and message twice.
    if (!std::exchange(*isListening, true)) {
        auto& messaging = platform::Get<platform::Messaging>();
        messaging.onTokenReceived.AddListener(&OnTokenReceived);
        messaging.onMessageReceived.AddListener(&OnMessageReceived);
    }
    if (pushToken->empty() || playFabId->empty() || *isRegistered) return;
    if (engine::Settings::GetInt(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED) == 0) return;

    Log::Info("FIREBASE REGISTER FOR PUSH");
    // Keeps its own copy of the token for the comparison. If token A is sent and
    // `UnregisterFromPush` empties `pushToken` before the answer, A no longer matches and
    // `isRegistered` stays false.
    const auto onRegistered = [token = *pushToken] {
        Log::Info("PlayFab: Push Registration Successful");
        // The token may have been deleted while the request was under way.
        if (token == *pushToken) isRegistered = true;
    };
    platform::Get<platform::PlayFabClientAPI>().AndroidDevicePushNotificationRegistration(
        *pushToken, {engine::wholeRun, onRegistered},
        [](const platform::BackendError& error) { Log::Info("PlayFab: api error: {}", error.Report()); });
}

void PlayFabAndroidPushNotifications::RegisterForPushWhenReady() {
    if (*FirebaseInitializer::isInitialized) {
        RegisterForPush();
    } else {
        // Removing first leaves one listener however often this is called before analytics is
        // ready.
        FirebaseInitializer::OnInitialized->RemoveListener(&RegisterForPush);
        FirebaseInitializer::OnInitialized->AddListener(&RegisterForPush);
    }
}

void PlayFabAndroidPushNotifications::UnregisterFromPush() {
    // Without this reset, `RegisterForPush` would return early when the player turns notifications
    // on again.
    isRegistered = false;
    // Kept, the dead token would be registered again in place of its successor.
    pushToken->clear();
    platform::Get<platform::Messaging>().DeleteToken();
}
