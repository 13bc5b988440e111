/*
 * Reads members of a JSON object by name, and checks the type before converting, so that a
 * mismatch gives an empty value instead of an exception.
 */
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/backend/Wire.h"

/// Forgiving reads of JSON that comes from outside: what is missing, or of another type, reads as empty.
namespace json_members {

using Json = nlohmann::json;
using platform::wire::Member;
using platform::wire::Parse;
using platform::wire::Text;

inline const Json& Array(const Json& object, const char* name) {
    // Static, because the function returns a reference, which a local array would leave dangling.
    static const Json kEmpty = Json::array();
    const Json& member = Member(object, name);
    return member.is_array() ? member : kEmpty;
}

inline std::optional<bool> Flag(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    return member.is_boolean() ? std::optional(member.get<bool>()) : std::nullopt;
}

inline std::optional<int> Integer(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    // The library keeps 3.0 as a floating-point number, so it reads as empty here, while `Number`
    // accepts both 3 and 3.0.
    return member.is_number_integer() ? std::optional(member.get<int>()) : std::nullopt;
}

inline std::optional<double> Number(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    return member.is_number() ? std::optional(member.get<double>()) : std::nullopt;
}

}  // namespace json_members
