#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Forgiving reads of JSON that comes from outside: what is missing, or of another type, reads as empty.
namespace json_members {

using Json = nlohmann::json;

/// Anything but an object for a text that is malformed.
inline Json Parse(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

inline const Json& Member(const Json& object, const char* name) {
    static const Json kMissing;
    const auto member = object.find(name);
    return member == object.end() ? kMissing : *member;
}

inline const Json& Array(const Json& object, const char* name) {
    static const Json kEmpty = Json::array();
    const Json& member = Member(object, name);
    return member.is_array() ? member : kEmpty;
}

inline std::string Text(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    return member.is_string() ? member.get<std::string>() : std::string();
}

inline std::optional<bool> Flag(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    return member.is_boolean() ? std::optional(member.get<bool>()) : std::nullopt;
}

inline std::optional<int> Integer(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    return member.is_number_integer() ? std::optional(member.get<int>()) : std::nullopt;
}

inline std::optional<double> Number(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    return member.is_number() ? std::optional(member.get<double>()) : std::nullopt;
}

}  // namespace json_members
