#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Reads numbers, whatever the locale. White space around one and a sign before it are allowed; a float or a double may
/// also have group separators, a decimal point and an exponent, and must be finite.
class StringExtension {
public:
    static std::optional<int> TryInt(std::string_view text);
    static std::optional<std::int64_t> TryInt64(std::string_view text);
    static std::optional<float> TryFloat(std::string_view text);
    static std::optional<double> TryDouble(std::string_view text);

    static bool IsInt(std::string_view text) { return TryInt(text).has_value(); }
    static bool IsFloat(std::string_view text) { return TryFloat(text).has_value(); }
    static bool IsDouble(std::string_view text) { return TryDouble(text).has_value(); }

    /// These throw `std::invalid_argument` for a text that is no such number, except that `Double("")` is 0.
    static int Int(std::string_view text);
    static float Float(std::string_view text);
    static double Double(std::string_view text);

    /// Without the white space at both ends.
    static std::string_view Trim(std::string_view text);
    /// Only the letters a to z change.
    static std::string ToUpper(std::string text);
};
