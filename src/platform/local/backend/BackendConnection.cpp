/*
 * Has the client's requests answered by a database in this process or by a server on the network,
 * whichever the location names. WebStandIn deals with timeouts and failures first and hands the
 * rest to Serve. There the fault set for the operation decides, and only a request without a
 * fault, or one whose answer is to be held, goes on to the backend.
 */
#include "platform/local/backend/BackendConnection.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/backend/PlayFabClientAPI.h"
#include "platform/backend/Wire.h"
#include "platform/http/Url.h"
#include "platform/local/backend/LocalBackend.h"

namespace platform::local {
namespace {

// Names under .invalid are reserved and never resolve, so this address cannot lead to a real
// server.
constexpr const char* kEmbeddedAddress = "https://backend.invalid";
/// Long enough for another phone's write; short enough that a stuck one costs a hiccup, and not a frozen game.
constexpr std::chrono::milliseconds kPatience{100};

/// Also "localhost:8080" and "https:/host", which are mistyped addresses rather than names of files.
bool LooksLikeAddress(std::string_view location) {
    return SplitAt(location, '/').first.find(':') != std::string_view::npos;
}

// A cloud function is named in the body, since the path is the same for all of them; otherwise the
// last part of the URL is the name.
std::string OperationOf(const HttpRequest& request) {
    if (request.url.ends_with(wire::kFunctionPath)) return wire::Text(wire::Parse(request.body), "FunctionName");
    return request.url.substr(request.url.rfind('/') + 1);
}

}  // namespace

BackendConnection::BackendConnection(const std::string& location, HttpClient& network)
    : network_(network), address_(LooksLikeAddress(location) ? location : kEmbeddedAddress) {
    if (!LooksLikeAddress(location)) store_ = std::make_unique<BackendStore>(location, kPatience);
}

std::string BackendConnection::CheckLocation(const std::string& location) {
    return LooksLikeAddress(location) ? PlayFabClientAPI::CheckAddress(location) : BackendStore::CheckFile(location);
}

BackendStore& BackendConnection::Store() {
    if (!store_) throw std::logic_error("The backend's database is not in this process");
    return *store_;
}

void BackendConnection::SetFault(Fault fault, const std::string& operation) {
    // The empty key holds the fault for all. SetFault(Fail) and then SetFault(None, "GetUserData")
    // leaves only GetUserData working, since FaultOf prefers an operation's own entry even when
    // that is None.
    if (operation.empty()) faults_.clear();
    faults_[operation] = fault;
}

std::vector<std::string> BackendConnection::Operations() const {
    std::vector<std::string> operations;
    for (const HttpRequest& request : Requests()) operations.push_back(OperationOf(request));
    return operations;
}

int BackendConnection::RequestCount(std::string_view operation) const {
    return static_cast<int>(std::ranges::count(Requests(), operation, OperationOf));
}

BackendConnection::Fault BackendConnection::FaultOf(const HttpRequest& request) const {
    auto entry = faults_.find(OperationOf(request));
    if (entry == faults_.end()) entry = faults_.find("");
    return entry == faults_.end() ? Fault::None : entry->second;
}

void BackendConnection::Serve(const HttpRequest& request, Reply reply) {
    switch (FaultOf(request)) {
    case Fault::None: break;
    case Fault::Hang: return;
    case Fault::Fail:
        return reply(LocalBackend::ErrorEnvelope(kHttpServiceUnavailable,
                                                 {BackendErrorCode::ServiceUnavailable, "The backend is down"}));
    // The byte ff never occurs in UTF-8 and the JSON is cut short, so the body cannot be parsed
    // despite the good status.
    case Fault::Rubbish: return reply({kHttpOk, "<html>\xff{\"data\":[</html>"});
    case Fault::Hold:
        // The hold is set just before this answer goes out; set any earlier, the answer to another
        // request could use it up.
        reply = [this, reply](const HttpResponse& response) {
            HoldNext();
            reply(response);
        };
    }

    if (store_) return reply(LocalBackend(*store_).Handle(request));
    network_.Send(request, {this, std::move(reply)});
}

}  // namespace platform::local
