#pragma once

#include <optional>

#include "platform/local/TestPersons.h"
#include "platform/local/backend/BackendCall.h"

/// The local backend's operations on who a player is. Each returns the `data` of its answer.
namespace platform::local::logins {

/// What differs between the ways to log in.
struct Kind {
    const char* name;
    /// The field of a request that holds the device id or the token.
    const char* field;
    /// None for a device. An account has any number of devices, but one person at each provider.
    std::optional<LoginProvider> provider;
    BackendErrorCode invalidToken;
    BackendErrorCode claimedByAnother;
    BackendErrorCode alreadyLinked;
};

using enum BackendErrorCode;

inline constexpr Kind kAndroid{"android", "AndroidDeviceId", {}, InvalidParams, LinkedDeviceAlreadyClaimed};
inline constexpr Kind kIOS{"ios", "DeviceId", {}, InvalidParams, LinkedDeviceAlreadyClaimed};
inline constexpr Kind kFacebook{
    "facebook",           "AccessToken", LoginProvider::Facebook, InvalidFacebookToken, LinkedAccountAlreadyClaimed,
    AccountAlreadyLinked,
};
inline constexpr Kind kApple{
    "apple",
    "IdentityToken",
    LoginProvider::Apple,
    InvalidIdentityProviderId,
    LinkedIdentifierAlreadyClaimed,
    LinkedIdentifierAlreadyClaimed,
};

nlohmann::json Login(const BackendCall& call, const Kind& kind);
nlohmann::json Link(const BackendCall& call, const Kind& kind);
nlohmann::json Unlink(const BackendCall& call, const Kind& kind);
nlohmann::json GetAccountInfo(const BackendCall& call);
nlohmann::json GetFriendsList(const BackendCall& call);

}  // namespace platform::local::logins
