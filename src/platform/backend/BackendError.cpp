/*
 * Puts a BackendError into words for the log. Report joins the operation, message, code and
 * details, and takes the code's name from CodeName, which searches a fixed table.
 */
#include "platform/backend/BackendError.h"

#include <utility>

#include <fmt/core.h>

namespace platform {
namespace {

using enum BackendErrorCode;

// A code added to the enum needs a row here too, or logs show its bare number.
constexpr std::pair<BackendErrorCode, const char*> kCodeNames[] = {
    {Unknown, "Unknown"},
    {ConnectionError, "ConnectionError"},
    {MalformedAnswer, "MalformedAnswer"},
    {NotLoggedIn, "NotLoggedIn"},
    {InvalidParams, "InvalidParams"},
    {AccountNotFound, "AccountNotFound"},
    {AccountAlreadyLinked, "AccountAlreadyLinked"},
    {LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed"},
    {InvalidFacebookToken, "InvalidFacebookToken"},
    {AccountNotLinked, "AccountNotLinked"},
    {UserisNotValid, "UserisNotValid"},
    {NameNotAvailable, "NameNotAvailable"},
    {NotAuthenticated, "NotAuthenticated"},
    {NotAuthorized, "NotAuthorized"},
    {InvalidSessionTicket, "InvalidSessionTicket"},
    {InternalServerError, "InternalServerError"},
    {LinkedDeviceAlreadyClaimed, "LinkedDeviceAlreadyClaimed"},
    {DeviceNotLinked, "DeviceNotLinked"},
    {ServiceUnavailable, "ServiceUnavailable"},
    {FacebookAPIError, "FacebookAPIError"},
    {LinkedIdentifierAlreadyClaimed, "LinkedIdentifierAlreadyClaimed"},
    {InvalidIdentityProviderId, "InvalidIdentityProviderId"},
    {FunctionNotFound, "FunctionNotFound"},
    {FunctionFailed, "FunctionFailed"},
};

}  // namespace

// Error may hold a number without an enumerator, since codes from the backend are cast unchecked;
// 1234 gives "1234".
std::string BackendError::CodeName() const {
    for (const auto& [code, name] : kCodeNames) {
        if (code == Error) return name;
    }
    return std::to_string(static_cast<int>(Error));
}

// A GetTime call without a session reads "GetTime: Not logged in (NotLoggedIn)". An empty
// operation drops the prefix, and details, if there are any, start a second line.
std::string BackendError::Report() const {
    std::string report = fmt::format("{} ({})", ErrorMessage, CodeName());
    if (!operation.empty()) report = operation + ": " + report;
    if (!details.empty()) report += '\n' + details;
    return report;
}

}  // namespace platform
