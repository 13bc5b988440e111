/*
 * Converts between the wire's texts and the program's JSON values and times. Reading reports bad
 * input by its return value: Parse and Member give null, Text an empty string and ParseTime no
 * value. Readers can therefore chain lookups through missing members and check just the end.
 */
#include "platform/backend/Wire.h"

#include <cctype>
#include <sstream>

#include <date/date.h>
#include <nlohmann/json.hpp>

namespace platform::wire {
namespace {

using Json = nlohmann::json;

// 64 open brackets pass; the 65th makes Parse return null.
constexpr int kMaxDepth = 64;

/// Copying and writing a value recurse, so a few thousand brackets could overflow the stack.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        // Skips the escaped character, so that \" does not end the text and brackets inside texts
        // stay uncounted.
        if (c == '\\') ++i;
        if (c == '"') inText = !inText;
        if (!inText) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > kMaxDepth;
}

/// The date library takes some malformed times for a second that is not a number, so the shape is checked first.
bool HasTheShapeOfATime(std::string_view text) {
    constexpr std::string_view kShape = "####-##-##T##:##:##";
    if (text.size() < kShape.size()) return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i]));
        if (kShape[i] == '#' ? !digit : text[i] != kShape[i]) return false;
    }
    return true;
}

}  // namespace

Json Parse(std::string_view text) {
    // Must come before parsing, so that no deeply nested value is ever built. A literal null also
    // parses to null, so callers cannot tell it from a failure.
    if (NestsTooDeep(text)) return nullptr;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return nullptr;
    return value;
}

std::string Write(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view name) {
    // Static, because a reference to it is returned. A member that is found is a reference into
    // the object and lives no longer than that.
    static const Json kMissing;
    const auto member = object.find(name);
    return member == object.end() ? kMissing : *member;
}

std::string Text(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    return member.is_string() ? member.get<std::string>() : "";
}

std::string FormatTime(engine::DateTime utc) {
    return date::format("%FT%TZ", std::chrono::floor<std::chrono::milliseconds>(utc));
}

std::optional<engine::DateTime> ParseTime(const std::string& text) {
    if (!HasTheShapeOfATime(text)) return std::nullopt;
    std::istringstream stream(text);
    date::sys_seconds seconds;
    // Catches what the shape lets through, such as month 13.
    if (!date::from_stream(stream, "%FT%T", seconds)) return std::nullopt;

    engine::DateTime time = seconds;
    if (stream.peek() == '.') {
        stream.ignore();
        // Each digit counts a tenth of the one before: .25 adds 2 × 100 ms and 5 × 10 ms, so 250
        // ms.
        for (engine::TimeSpan place = std::chrono::seconds{1}; std::isdigit(stream.peek());) {
            place /= 10;
            time += place * (stream.get() - '0');
        }
    }
    // Only UTC is accepted; an offset such as +02:00 gives no value.
    if (stream.get() != 'Z' || time < engine::kMinDateTime) return std::nullopt;
    return time;
}

}  // namespace platform::wire
