/*
 * Hands out a stored push token, drawn when first needed. Each poll checks whether to ask for it
 * unprompted, which happens once a listener and a connection are there and nobody has asked yet.
 */
#include "platform/local/LocalMessaging.h"

#include "engine/core/Dispatcher.h"
#include "platform/Device.h"
#include "platform/SecureRandom.h"
#include "platform/Services.h"
#include "platform/local/DeviceDatabase.h"

namespace platform::local {
namespace {

constexpr const char* kTokenKey = "messaging.token";
constexpr std::size_t kTokenBytes = 32;

}  // namespace

LocalMessaging::LocalMessaging(DeviceDatabase& database) : database_(database) {
    engine::Dispatcher::OnPoll->AddListener(this, &LocalMessaging::AnnounceToken);
}

void LocalMessaging::RequestToken() {
    // Set even if the request then fails, or every poll would try again.
    requested_ = true;
    if (Fails()) return;
    Answer([this] {
        // Looked up only when answering, so a token deleted meanwhile is replaced.
        if (database_.Get(kTokenKey).empty()) database_.Set(kTokenKey, SecureRandomHex(kTokenBytes));
        onTokenReceived.Raise(database_.Get(kTokenKey));
    });
}

void LocalMessaging::DeleteToken() {
    database_.Set(kTokenKey, "");
}

void LocalMessaging::Push(const PushMessage& message) {
    if (!Fails()) Answer([this, message] { onMessageReceived.Raise(message); });
}

void LocalMessaging::AnnounceToken() {
    if (!requested_ && onTokenReceived.HasListeners() && Get<Device>().IsInternetReachable()) RequestToken();
}

}  // namespace platform::local
