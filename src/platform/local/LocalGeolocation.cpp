/*
 * Answers lookups with a JSON document about one configured country. A request needs the right
 * path and a known access key; then the country's code, in capitals, picks a zone from a fixed
 * table, and the local time is worked out from its offset.
 */
#include "platform/local/LocalGeolocation.h"

#include <algorithm>
#include <cctype>

#include <date/date.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "platform/backend/Wire.h"
#include "platform/http/Url.h"

namespace platform::local {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kEuropeanUnion =
    "AT BE BG CY CZ DE DK EE ES FI FR GR HR HU IE IT LT LU LV MT NL PL PT RO SE SI SK";

struct Zone {
    const char* code;
    std::chrono::minutes offset;
    std::string_view countries;
};

constexpr Zone kElsewhere{"UTC", 0h};
constexpr Zone kZones[] = {
    {"CST", -6h, "MX"},
    {"EST", -5h, "CA US"},
    {"BRT", -3h, "AR BR"},
    {"CET", 1h, "AT BE CH CZ DE DK ES FR HR HU IT LU MT NL NO PL SE SI SK"},
    {"EET", 2h, "BG CY EE FI GR LT LV RO UA"},
    {"IST", 5h + 30min, "IN"},
    {"JST", 9h, "JP"},
    {"AEST", 10h, "AU"},
    {"NZST", 12h, "NZ"},
};

bool Lists(std::string_view countries, std::string_view country) {
    // Without the test of the length, an empty country would be found in every list.
    return country.size() == 2 && countries.find(country) != std::string_view::npos;
}

const Zone& ZoneOf(std::string_view country) {
    // The first zone that lists the country wins, and a country in none gets UTC.
    const Zone* zone = std::ranges::find_if(kZones, [&](const Zone& z) { return Lists(z.countries, country); });
    return zone == std::end(kZones) ? kElsewhere : *zone;
}

/// "2018-03-29T07:35:08-05:00".
std::string WallClock(const Zone& zone) {
    // Moves the clock itself by the offset, so that the formatted digits are local time. The sign
    // is written separately, and hours and minutes come from the absolute distance: 5 h 30 min
    // gives "+05:30".
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::Clock::UtcNow() + zone.offset);
    const auto distance = std::chrono::abs(zone.offset);
    return fmt::format("{}{}{:02}:{:02}", date::format("%FT%T", now), zone.offset < 0h ? '-' : '+', distance / 1h,
                       (distance % 1h).count());
}

}  // namespace

void LocalGeolocation::Serve(const HttpRequest& request, Reply reply) {
    // An address that cannot be parsed ends up as not found, like a wrong path.
    const Url url = Url::Parse(request.url).value_or(Url{});
    if (!url.path.ends_with("/check")) return reply({.status = kHttpNotFound});
    if (std::ranges::count(accessKeys_, FieldValue(DecodeForm(url.query), "access_key")) == 0) {
        // A wrong key shows in the body only; the status is still OK.
        return reply({kHttpOk, R"({"success":false,"error":{"type":"invalid_access_key"}})"});
    }

    std::string code = country;
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
    const Zone& zone = ZoneOf(code);

    nlohmann::json answer{{"ip", "192.0.2.1"}, {"type", "ipv4"}, {"country_code", code}};
    answer["location"]["is_eu"] = Lists(kEuropeanUnion, code);
    // The offset is given in seconds: -18000 for "US", five hours behind.
    answer["time_zone"] = {
        {"code", zone.code},
        {"current_time", WallClock(zone)},
        {"gmt_offset", zone.offset / 1s},
        {"is_daylight_saving", false},
    };
    reply({kHttpOk, wire::Write(answer)});
}

}  // namespace platform::local
