#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/local/WebStandIn.h"
#include "platform/local/backend/BackendStore.h"

namespace platform::local {

/// The phone's line to the backend: to a database file, answered in this process, or to an address on the network.
/// Either way it is down while the device is offline, and a test can watch it and break it.
///
/// Operations go by their names on the wire ("GetUserData"), and a cloud function by its own ("GetPurchaseSegment").
class BackendConnection : public WebStandIn {
public:
    enum class Fault {
        None,
        /// The request is lost, and times out.
        Hang,
        /// The backend is unavailable.
        Fail,
        /// A success that makes no sense.
        Rubbish,
        /// The backend does its work, but the answer waits for `Release` or the timeout.
        Hold,
    };

    BackendConnection(const std::string& location, HttpClient& network);

    /// Why `location`, a file or an address, cannot be a backend; empty when it can. Touches nothing.
    static std::string CheckLocation(const std::string& location);

    /// Where the client is to send its requests.
    const std::string& Address() const { return address_; }
    /// For the operator's commands. Throws when the backend is on the network.
    BackendStore& Store();

    /// Lasts until it is changed. Without an operation it holds for all, and replaces the faults set so far.
    void SetFault(Fault fault, const std::string& operation = {});
    /// The operations of the most recent requests, the oldest first.
    std::vector<std::string> Operations() const;
    int RequestCount(std::string_view operation) const;

private:
    void Serve(const HttpRequest& request, Reply reply) override;
    Fault FaultOf(const HttpRequest& request) const;

    HttpClient& network_;
    std::string address_;
    std::unique_ptr<BackendStore> store_;
    std::map<std::string, Fault> faults_;
};

}  // namespace platform::local
