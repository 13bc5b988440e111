/*
 * Consumes a text from the front while filling in date fields. Take cuts a pattern into runs of
 * one letter, TakeRun sends each run to the reader for that letter, and the To methods check the
 * collected fields and combine them. Ranges are checked only there, save for the 12-hour h.
 */
#include "toolkit/DateScanner.h"

#include <algorithm>
#include <string>

namespace {

/// No count of days that has this many digits overflows a time span.
constexpr std::size_t kMostDayDigits = 7;
constexpr int kNoon = 12;

}  // namespace

bool DateScanner::Take(std::string_view pattern) {
    // Works on a copy, so a pattern that fails halfway leaves the position and the fields as they
    // were.
    DateScanner attempt = *this;
    while (!pattern.empty()) {
        const std::size_t count = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const bool optional = pattern.starts_with(".F");
        if (!attempt.TakeRun(pattern.front(), count) && !optional) return false;
        pattern.remove_prefix(count);
    }
    *this = attempt;
    return true;
}

// Stops at the first match and does not go back, so longer patterns belong before their own
// prefixes.
bool DateScanner::TakeAny(std::initializer_list<std::string_view> patterns) {
    return std::ranges::any_of(patterns, [this](std::string_view pattern) { return Take(pattern); });
}

std::optional<engine::DateTime> DateScanner::ToDateTime() const {
    const auto date = std::chrono::year{year_} / month_ / day_;
    const auto time = ToTimeSpan();
    // chrono accepts year 0, which is also the value when no year was read.
    if (year_ == 0 || !date.ok() || !time) return std::nullopt;
    return std::chrono::sys_days{date} + *time;
}

std::optional<engine::TimeSpan> DateScanner::ToTimeSpan() const {
    using namespace std::chrono;
    if (hours{hour_} >= days{1} || minutes{minute_} >= hours{1} || seconds{second_} >= minutes{1}) return std::nullopt;
    return days{wholeDays_} + hours{hour_} + minutes{minute_} + seconds{second_} + fraction_;
}

bool DateScanner::TakeRun(char letter, std::size_t count) {
    // One letter takes one or two digits, mm exactly two and yyyy exactly four.
    const std::size_t most = std::max<std::size_t>(count, 2);
    switch (letter) {
    case 'y': return TakeNumber(year_, count, most);
    case 'M': return TakeNumber(month_, count, most);
    case 'd': return TakeNumber(day_, count, most);
    case 'D': return TakeNumber(wholeDays_, count, kMostDayDigits);
    case 'H': return TakeNumber(hour_, count, most);
    case 'h': return TakeNumber(hour_, count, most) && hour_ >= 1 && hour_ <= kNoon;
    case 'm': return TakeNumber(minute_, count, most);
    case 's': return TakeNumber(second_, count, most);
    case 'F': return TakeFraction(count);
    case 't': return TakeHalfOfDay();
    default: return TakeLiteral(std::string(count, letter));
    }
}

bool DateScanner::TakeLiteral(std::string_view literal) {
    if (!rest_.starts_with(literal)) return false;
    rest_.remove_prefix(literal.size());
    return true;
}

// Stopping at mostDigits leaves the rest for the next run: HHmm reads 0530 as 5 and 30.
bool DateScanner::TakeNumber(int& field, std::size_t leastDigits, std::size_t mostDigits) {
    field = 0;
    for (std::size_t taken = 0; taken < mostDigits; ++taken) {
        const auto digit = TakeDigit();
        if (!digit) return taken >= leastDigits;
        field = field * 10 + *digit;
    }
    return true;
}

bool DateScanner::TakeFraction(std::size_t mostDigits) {
    engine::TimeSpan place = std::chrono::seconds{1};
    for (std::size_t taken = 0; taken < mostDigits; ++taken) {
        const auto digit = TakeDigit();
        if (!digit) break;
        // .25 adds 2 x 100 ms and 5 x 10 ms. Below one tick the integer division gives 0, so
        // further digits add nothing.
        place /= 10;
        fraction_ += *digit * place;
    }
    return true;
}

bool DateScanner::TakeHalfOfDay() {
    // The hour must be read before this. 12 AM becomes 0, 1 PM becomes 13, and 12 PM goes to 0 and
    // back to 12.
    hour_ %= kNoon;
    if (TakeLiteral("AM")) return true;
    hour_ += kNoon;
    return TakeLiteral("PM");
}

std::optional<int> DateScanner::TakeDigit() {
    if (rest_.empty() || rest_.front() < '0' || rest_.front() > '9') return std::nullopt;
    const int digit = rest_.front() - '0';
    rest_.remove_prefix(1);
    return digit;
}
