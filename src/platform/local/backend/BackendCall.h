#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/backend/BackendError.h"
#include "platform/local/backend/BackendStore.h"

namespace platform::local {

/// One request to the local backend, as an operation sees it.
struct BackendCall {
    BackendStore& store;
    const nlohmann::json& body;
    /// Whose credential came with it; empty for a login.
    std::string player;

    /// Refuses the call unless the field is a text with something in it.
    std::string RequiredText(std::string_view name) const;
};

/// Ends the operation at hand with an error envelope, and undoes what it has changed.
[[noreturn]] inline void Refuse(BackendErrorCode code, std::string message) {
    throw BackendError{code, std::move(message)};
}

}  // namespace platform::local
