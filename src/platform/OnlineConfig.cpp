/*
 * Reads the settings from the JSON asset and checks each one while the struct is filled, so a
 * caller gets a complete configuration or an exception.
 */
#include "platform/OnlineConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/storage/Assets.h"

namespace platform {

OnlineConfig OnlineConfig::Load() {
    const auto text = [&config = engine::Assets::Config("online")](const std::string& name) {
        const auto value = config.find(name);
        // A value of another type counts as missing: a number for `titleId` throws too.
        if (value == config.end() || !value->is_string()) {
            throw std::runtime_error("config/online.json needs a text named " + name);
        }
        return value->get<std::string>();
    };
    OnlineConfig config{
        .titleId = text("titleId"),
        .geolocationAddress = text("geolocationAddress"),
        .geolocationClientKey = text("geolocationClientKey"),
        .geolocationLookupKey = text("geolocationLookupKey"),
        .appleClientId = text("appleClientId"),
        .appleRevocationAddress = text("appleRevocationAddress"),
        .privacyPolicyAddress = text("privacyPolicyAddress"),
    };
    // Keeps the promise of a final slash: "host/geo" becomes "host/geo/", and an address that
    // already has it is unchanged.
    if (!config.geolocationAddress.ends_with('/')) config.geolocationAddress += '/';
    return config;
}

}  // namespace platform
