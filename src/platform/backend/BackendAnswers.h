#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"
#include "platform/http/Http.h"

namespace platform {

/// The answer to a login, with the credentials that the game never sees.
struct LoginAnswer {
    LoginResult result;
    std::string ticket;
    std::string entityToken;
};

/// The answer to a call that returns nothing.
struct EmptyAnswer {};

/// Reads whatever came back. An answer that lacks a field the game would act on is an error, never an empty result.
/// The texts of an error are cleared of `secrets`, of e-mail addresses and of anything that looks like a token.
template <class Result>
std::variant<Result, BackendError> ReadAnswer(const HttpResponse& response, const std::vector<std::string>& secrets);

}  // namespace platform
