#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"

/// Reads a text from its front, pattern by pattern, and collects the parts of a date on the way.
///
/// In a pattern y, M, d, H, h, m and s stand for a digit each, or alone for one or two; D for a count of days; each F
/// for an optional digit of the fraction, whose point is optional too; tt for AM or PM; and all else for itself.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest_(text) {}

    /// Moves on only if all of the pattern matches.
    bool Take(std::string_view pattern);
    bool TakeAny(std::initializer_list<std::string_view> patterns);

    bool AtEnd() const { return rest_.empty(); }
    std::string_view Rest() const { return rest_; }

    /// Both give none where what was read is on no calendar or clock.
    std::optional<engine::DateTime> ToDateTime() const;
    std::optional<engine::TimeSpan> ToTimeSpan() const;

private:
    bool TakeRun(char letter, std::size_t count);
    bool TakeLiteral(std::string_view literal);
    bool TakeNumber(int& field, std::size_t leastDigits, std::size_t mostDigits);
    bool TakeFraction(std::size_t mostDigits);
    bool TakeHalfOfDay();
    std::optional<int> TakeDigit();

    std::string_view rest_;
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    int wholeDays_ = 0;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    engine::TimeSpan fraction_{};
};
