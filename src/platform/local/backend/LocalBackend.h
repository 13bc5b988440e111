#pragma once

#include <string>

#include "platform/backend/BackendError.h"
#include "platform/http/Http.h"

namespace platform::local {

class BackendStore;

/// The server's side of the backend's protocol, the same inside the game and behind `cardhall-backend serve`.
/// Every call but a login must carry a credential, and reaches that player's records only.
class LocalBackend {
public:
    explicit LocalBackend(BackendStore& store) : store_(store) {}

    /// Whatever the request, the answer is an envelope. A call that fails changes nothing.
    HttpResponse Handle(const HttpRequest& request);

    static HttpResponse ErrorEnvelope(int status, const BackendError& error);

private:
    BackendStore& store_;
};

}  // namespace platform::local
