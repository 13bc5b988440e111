#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Clock.h"

/// What both ends of the backend's protocol agree on.
namespace platform::wire {

inline constexpr const char* kClientPath = "/Client/";
inline constexpr const char* kFunctionOperation = "ExecuteFunction";
inline constexpr const char* kFunctionPath = "/CloudScript/ExecuteFunction";
inline constexpr const char* kTicketHeader = "X-Authorization";
inline constexpr const char* kEntityTokenHeader = "X-EntityToken";

/// Null for a text that is not JSON, or that nests deeper than is safe to walk.
nlohmann::json Parse(std::string_view text);
/// Never throws: bytes that are not UTF-8 are replaced.
std::string Write(const nlohmann::json& value);
/// Null where the member is missing, or `object` is no object.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view name);
/// Empty unless the member is a text.
std::string Text(const nlohmann::json& object, std::string_view name);

/// "2016-09-30T15:00:00.000Z".
std::string FormatTime(engine::DateTime utc);
/// The fraction of a second may be missing, or of any length.
std::optional<engine::DateTime> ParseTime(const std::string& text);

}  // namespace platform::wire
