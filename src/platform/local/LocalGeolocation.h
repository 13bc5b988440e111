#pragma once

#include <string>
#include <vector>

#include "platform/local/WebStandIn.h"

namespace platform::local {

/// The geolocation service. It places the phone in one country, and tells that country's standard time.
class LocalGeolocation : public WebStandIn {
public:
    /// Two letters, in either case.
    std::string country;

    LocalGeolocation(std::string country, std::vector<std::string> accessKeys)
        : country(std::move(country)), accessKeys_(std::move(accessKeys)) {}

private:
    void Serve(const HttpRequest& request, Reply reply) override;

    std::vector<std::string> accessKeys_;
};

}  // namespace platform::local
