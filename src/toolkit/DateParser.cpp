/*
 * Reads dates and spans by trying patterns on a DateScanner. Parse goes from the lenient reader to
 * the fixed formats and ends in a warning and a fallback date. A text is accepted only when the
 * scanner has used all of it, or when what is left after the time of day is a zone that ZoneOffset
 * can read.
 */
#include "toolkit/DateParser.h"

#include "engine/core/Log.h"
#include "toolkit/DateScanner.h"
#include "toolkit/StringExtension.h"

// Order matters: the month-first patterns stand before the day-first ones, so 03/04/2020 is March
// 4.
const std::array<std::string_view, 23> DateParser::defaultDateTimeFormats = {
    "MM/dd/yyyy HH:mm:ss",         "MM/dd/yyyy h:mm:ss tt",
    "MM/dd/yyyy hh:mm:ss tt",      "MM/dd/yyyy",
    "dd/MM/yyyy HH:mm:ss",         "dd/MM/yyyy h:mm:ss tt",
    "dd/MM/yyyy hh:mm:ss tt",      "dd/MM/yyyy",
    "yyyy-MM-ddTHH:mm:ss.FFFFFFZ", "yyyy-MM-ddTHH:mm:ss.FFFFZ",
    "yyyy-MM-ddTHH:mm:ss.FFFZ",    "yyyy-MM-ddTHH:mm:ss.FFZ",
    "yyyy-MM-ddTHH:mm:ssZ",        "yyyy-MM-dd HH:mm:ssZ",
    "yyyy-MM-dd HH:mm:ss.FFFFFF",  "yyyy-MM-dd HH:mm:ss.FFFF",
    "yyyy-MM-dd HH:mm:ss.FFF",     "yyyy-MM-dd HH:mm:ss.FF",
    "yyyy-MM-dd HH:mm:ss",         "yyyy-MM-dd HH:mm.ss.FFFF",
    "yyyy-MM-dd HH:mm.ss.FFF",     "yyyy-MM-dd HH:mm.ss.FF",
    "yyyy-MM-dd HH:mm.ss",
};

namespace {

/// All of `text` as a span in one of the patterns, behind an optional sign.
std::optional<engine::TimeSpan> SignedSpan(std::string_view text, std::initializer_list<std::string_view> patterns) {
    DateScanner scanner(text);
    scanner.TakeAny({"+", "-"});
    if (!scanner.TakeAny(patterns) || !scanner.AtEnd()) return std::nullopt;
    const auto span = scanner.ToTimeSpan();
    return span && text.starts_with('-') ? -*span : span;
}

// A missing zone counts as UTC. HH comes last because the first match is final: on +05:30 it would
// stop at 05 and leave :30 unread.
std::optional<engine::TimeSpan> ZoneOffset(std::string_view text) {
    if (text.empty() || text == "Z") return engine::TimeSpan{};
    if (!text.starts_with('+') && !text.starts_with('-')) return std::nullopt;
    return SignedSpan(text, {"HH:mm", "HHmm", "HH"});
}

}  // namespace

engine::DateTime DateParser::Parse(std::string_view dateTimeString) {
    if (const auto general = TryParse(dateTimeString)) return *general;
    if (const auto exact = TryParseExact(dateTimeString)) return *exact;
    engine::Log::Warning("Could not parse: {}", dateTimeString);
    return engine::kMinDateTime;
}

std::optional<engine::DateTime> DateParser::TryParse(std::string_view text) {
    DateScanner scanner(StringExtension::Trim(text));
    if (!scanner.TakeAny({"M/d/yyyy", "yyyy-M-d"})) return std::nullopt;
    if (scanner.AtEnd()) return scanner.ToDateTime();

    // The tt patterns go first, since the 24-hour ones would also match 1:05 PM and leave PM to be
    // refused as a zone.
    if (!scanner.TakeAny({" ", "T"}) || !scanner.TakeAny({"h:mm:ss tt", "h:mm tt", "H:mm:ss.FFFFFFFFF", "H:mm"})) {
        return std::nullopt;
    }
    const auto wallClock = scanner.ToDateTime();
    const auto offset = ZoneOffset(StringExtension::Trim(scanner.Rest()));
    if (!wallClock || !offset) return std::nullopt;

    // 10:00+02:00 is 08:00 in UTC. Near either limit the subtraction can leave the valid range.
    const engine::DateTime moment = *wallClock - *offset;
    if (moment < engine::kMinDateTime || moment > engine::kMaxDateTime) return std::nullopt;
    return moment;
}

std::optional<engine::DateTime> DateParser::TryParseExact(std::string_view text) {
    for (const std::string_view format : defaultDateTimeFormats) {
        DateScanner scanner(text);
        if (!scanner.Take(format) || !scanner.AtEnd()) continue;
        // A match may still be no date: 25/12/2020 fits MM/dd/yyyy, but there is no month 25, so
        // the loop goes on to dd/MM/yyyy.
        if (const auto dateTime = scanner.ToDateTime()) return dateTime;
    }
    return std::nullopt;
}

std::optional<engine::TimeSpan> DateParser::TryParseSpan(std::string_view text) {
    return SignedSpan(StringExtension::Trim(text), {"D.H:mm:ss.FFFFFFF", "H:mm:ss.FFFFFFF", "H:mm"});
}
