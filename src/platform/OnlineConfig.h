#pragma once

#include <string>

namespace platform {

/// The build's settings for the online services, from config/online.json.
struct OnlineConfig {
    std::string titleId;
    /// Ends in a slash.
    std::string geolocationAddress;
    /// The access keys of the clock's request and of the country lookup. Never to be logged.
    std::string geolocationClientKey;
    std::string geolocationLookupKey;
    std::string appleClientId;
    std::string appleRevocationAddress;
    std::string privacyPolicyAddress;

    /// Throws an error that names a missing setting.
    static OnlineConfig Load();
};

}  // namespace platform
