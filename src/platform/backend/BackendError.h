#pragma once

#include <string>

namespace platform {

/// The numbers are the backend's, which may also send others. Those below 1000 arise in the client.
enum class BackendErrorCode {
    Unknown = 1,
    ConnectionError = 2,
    MalformedAnswer = 3,
    NotLoggedIn = 4,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    UserisNotValid = 1030,
    NameNotAvailable = 1058,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    InvalidSessionTicket = 1100,
    InternalServerError = 1110,
    LinkedDeviceAlreadyClaimed = 1118,
    DeviceNotLinked = 1120,
    ServiceUnavailable = 1123,
    FacebookAPIError = 1143,
    LinkedIdentifierAlreadyClaimed = 1184,
    InvalidIdentityProviderId = 1263,
    FunctionNotFound = 1470,
    FunctionFailed = 1473,
};

/// Why a backend call failed. The client takes every credential out of these texts, so all are safe to log.
struct BackendError {
    BackendErrorCode Error = BackendErrorCode::Unknown;
    std::string ErrorMessage;
    /// The call that failed; empty for an error that the game made itself.
    std::string operation;
    /// Further lines from the backend.
    std::string details;

    /// "AccountAlreadyLinked"; the number of a code that has no name here.
    std::string CodeName() const;
    /// All of the above, for the log.
    std::string Report() const;
};

}  // namespace platform
