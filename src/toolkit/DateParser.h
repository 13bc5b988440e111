#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"

/// Reads dates from stored and received texts, whatever the locale.
class DateParser {
public:
    /// `F` is an optional digit of the fraction of a second and `tt` is AM or PM; `T` and `Z` are plain letters.
    static const std::array<std::string_view, 23> defaultDateTimeFormats;

    /// The general parse, then the exact one. A text that fails both is warned of, and gives the minimum date.
    static engine::DateTime Parse(std::string_view dateTimeString);

    /// The general parse: month/day/year (the stored form) or ISO 8601, with or without a time of day, its seconds,
    /// their fraction and a zone. A text with a zone gives that moment in UTC.
    static std::optional<engine::DateTime> TryParse(std::string_view text);
    /// By the first of `defaultDateTimeFormats` that matches the whole text.
    static std::optional<engine::DateTime> TryParseExact(std::string_view text);

    /// Reads what `Format::Span` writes, and also "+05:30".
    static std::optional<engine::TimeSpan> TryParseSpan(std::string_view text);
};
