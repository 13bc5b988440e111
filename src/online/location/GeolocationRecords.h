#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"

// What the geolocation service answers. Fields are named as they are on the wire, and one that is missing or of the
// wrong type stays empty.

namespace IpStack {

struct IpStackLanguage {
    std::string code;
    std::string name;
    std::string native;
};

struct IpStackLocation {
    std::optional<int> geoname_id;
    std::string capital;
    std::vector<IpStackLanguage> languages;
    std::string country_flag;
    std::string country_flag_emoji;
    std::string country_flag_emoji_unicode;
    std::string calling_code;
    std::optional<bool> is_eu;
};

struct IpStackTimeZone {
    std::string id;
    /// What a clock on the wall reads there.
    std::optional<engine::DateTime> current_time;
    /// Seconds east of UTC.
    std::optional<int> gmt_offset;
    std::string code;
    std::optional<bool> is_daylight_saving;
};

struct IpStackResponse {
    bool IsError = false;
    IpStackTimeZone time_zone;
    std::string ip;
    std::string type;
    std::string continent_code;
    std::string continent_name;
    std::string country_code;
    std::string country_name;
    std::string region_code;
    std::string region_name;
    std::string city;
    std::string zip;
    std::optional<double> latitude;
    std::optional<double> longitude;
    IpStackLocation location;

    static IpStackResponse Error() { return {.IsError = true}; }
    /// An error for a text that is no JSON object.
    static IpStackResponse FromJson(std::string_view json);
};

}  // namespace IpStack

/// The country lookup reads the same answer under names of its own.
using LocationData = IpStack::IpStackResponse;
using Location = IpStack::IpStackLocation;
using Language = IpStack::IpStackLanguage;
