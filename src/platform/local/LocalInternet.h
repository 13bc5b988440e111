#pragma once

#include <string>
#include <vector>

#include "platform/http/Http.h"

namespace platform::local {

/// The web as the game sees it: stand-ins answer at placeholder addresses, and all else goes to the real network
/// while the device is online.
class LocalInternet : public HttpClient {
public:
    explicit LocalInternet(HttpClient& network) : network_(network) {}

    /// Lets `standIn` answer at `address` and below it, if that is a placeholder: a host under example.com.
    void StandInAt(const std::string& address, HttpClient& standIn);

    void Send(HttpRequest request, engine::Callback<const HttpResponse&> onDone) override;

private:
    struct Route {
        std::string address;
        HttpClient* standIn;
    };

    HttpClient& network_;
    std::vector<Route> routes_;
};

}  // namespace platform::local
