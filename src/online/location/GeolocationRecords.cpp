/*
 * Turns the JSON text of the geolocation service into an IpStackResponse. FromJson parses the text
 * once and reads the flat fields itself, while ReadTimeZone and ReadLocation fill the two nested
 * records from their own members. Numbers and flags are optional, so a real zero, such as an
 * offset of 0 seconds, stays distinct from a missing one.
 */
#include "online/location/GeolocationRecords.h"

#include "online/JsonMembers.h"
#include "toolkit/DateParser.h"

namespace IpStack {
namespace {

using namespace json_members;

IpStackTimeZone ReadTimeZone(const Json& zone) {
    // The offset that may follow the time is left off, or the parser would turn the time into UTC.
    const std::size_t wallClockLength = std::string_view("yyyy-MM-ddTHH:mm:ss").size();
    // For example, "2024-05-01T14:30:00+02:00" is cut after 19 characters and read as 14:30, with
    // the two hours left to gmt_offset. The cut starts at position 0, so a shorter or empty text
    // does not throw; it just fails to parse.
    return {
        .id = Text(zone, "id"),
        .current_time = DateParser::TryParse(Text(zone, "current_time").substr(0, wallClockLength)),
        .gmt_offset = Integer(zone, "gmt_offset"),
        .code = Text(zone, "code"),
        .is_daylight_saving = Flag(zone, "is_daylight_saving"),
    };
}

IpStackLocation ReadLocation(const Json& location) {
    std::vector<IpStackLanguage> languages;
    for (const Json& language : Array(location, "languages")) {
        languages.push_back({Text(language, "code"), Text(language, "name"), Text(language, "native")});
    }
    return {
        .geoname_id = Integer(location, "geoname_id"),
        .capital = Text(location, "capital"),
        .languages = std::move(languages),
        .country_flag = Text(location, "country_flag"),
        .country_flag_emoji = Text(location, "country_flag_emoji"),
        .country_flag_emoji_unicode = Text(location, "country_flag_emoji_unicode"),
        .calling_code = Text(location, "calling_code"),
        .is_eu = Flag(location, "is_eu"),
    };
}

}  // namespace

IpStackResponse IpStackResponse::FromJson(std::string_view json) {
    const Json answer = Parse(json);
    // Just the outer shape is checked here. An empty object passes with IsError false and all
    // fields empty, so each caller has to test the fields that it needs.
    if (!answer.is_object()) return Error();
    return {
        .time_zone = ReadTimeZone(Member(answer, "time_zone")),
        .ip = Text(answer, "ip"),
        .type = Text(answer, "type"),
        .continent_code = Text(answer, "continent_code"),
        .continent_name = Text(answer, "continent_name"),
        .country_code = Text(answer, "country_code"),
        .country_name = Text(answer, "country_name"),
        .region_code = Text(answer, "region_code"),
        .region_name = Text(answer, "region_name"),
        .city = Text(answer, "city"),
        .zip = Text(answer, "zip"),
        .latitude = Number(answer, "latitude"),
        .longitude = Number(answer, "longitude"),
        .location = ReadLocation(Member(answer, "location")),
    };
}

}  // namespace IpStack
