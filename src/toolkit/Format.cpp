/*
 * Writes numbers from their decimal digits and dates from their chrono parts. Decimal holds a
 * number as a digit string and the place of its point; Round shortens it where a pattern limits
 * the decimals, then Grouped or General writes it out. Infinite values and NaN are turned into
 * words before a Decimal is made, since its constructor needs digits and an exponent to split.
 */
#include "toolkit/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace {

constexpr double kCoinsPerDollar = 100;
constexpr int kGroupSize = 3;
/// A general text with more whole digits than these, or with more zeros after its point, gets an exponent.
constexpr int kPlainDoubleDigits = 15;
constexpr int kPlainFloatDigits = 7;
constexpr int kPlainLeadingZeros = 3;

/// A finite number as the fewest decimal digits that tell it from its neighbours. Rounding these, and not the binary
/// value, makes 1.005 the half-way case that it looks like.
class Decimal {
public:
    // A template, because a float needs fewer digits than the same value as a double: 0.1f gives
    // the one digit 1 here, but would read 0.10000000149011612 once widened.
    template <class Real>
    explicit Decimal(Real value) : negative_(value < 0) {
        char buffer[32];
        char* const end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
        char* const exponent = std::find(buffer, end, 'e');
        digits_.assign(buffer, std::remove(buffer, exponent, '.'));
        // 1234.5 is written 1.2345e+03, which gives the digits 12345 and a point_ of 4.
        point_ = std::stoi(std::string(exponent + 1, end)) + 1;
    }

    void Round(int decimals) {
        const int kept = point_ + decimals;
        // With two decimals, 1.005 has the digits 1005 and keeps 3; the next is 5, so 100 becomes
        // 101.
        const bool up = DigitAt(kept) >= '5';
        digits_.resize(std::clamp(kept, 0, Length()));
        if (!up) return;
        // Nines that carry become zeros, which DigitAt supplies. If only nines were kept, as in
        // 9.996, a single 1 remains and the point moves on: 10.00.
        DropTrailing('9');
        if (digits_.empty()) {
            digits_ = "1";
            ++point_;
        } else {
            ++digits_.back();
        }
    }

    /// With group separators, and padded with zeros to the given numbers of digits.
    std::string Grouped(int leastWhole, int leastDecimals) {
        DropTrailing('0');
        // Zero is left with no digits, so it gets no sign and no whole digit beyond leastWhole:
        // with two decimals -0.001 gives 0.00, and where leastWhole is 0 the text can be empty.
        if (digits_.empty()) point_ = 0;
        std::string text = Sign();
        for (int left = std::max(point_, leastWhole); left > 0; --left) {
            text += DigitAt(point_ - left);
            // In 1234 the comma follows the 1, where 4 digits are left and 4 % 3 is 1.
            if (left > 1 && left % kGroupSize == 1) text += ',';
        }
        return text + Fraction(leastDecimals);
    }

    std::string General(int plainDigits) const {
        // 1E+15 has a point_ of 16, above 15. Length() keeps a longer whole number plain when its
        // own digits reach the point, and 0.0001, with a point_ of -3, is still plain.
        if (point_ > std::max(plainDigits, Length()) || point_ < -kPlainLeadingZeros) {
            return fmt::format("{}{}{}{}E{:+03}", Sign(), digits_[0], Length() > 1 ? "." : "", digits_.substr(1),
                               point_ - 1);
        }
        std::string text = Sign();
        for (int left = std::max(point_, 1); left > 0; --left) text += DigitAt(point_ - left);
        return text + Fraction(0);
    }

private:
    int Length() const { return static_cast<int>(digits_.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Length() ? digits_[index] : '0'; }
    // When no other digit is present, npos + 1 wraps to 0 and the whole string goes.
    void DropTrailing(char digit) { digits_.erase(digits_.find_last_not_of(digit) + 1); }
    const char* Sign() const { return negative_ && !digits_.empty() ? "-" : ""; }

    std::string Fraction(int leastDecimals) const {
        std::string text;
        // For 0.05 point_ is -1, and DigitAt(-1) gives the 0 before the 5.
        for (int index = point_; index < std::max(Length(), point_ + leastDecimals); ++index) text += DigitAt(index);
        return text.empty() ? text : '.' + text;
    }

    bool negative_;
    std::string digits_;
    /// How many of the digits stand before the decimal point.
    int point_;
};

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

struct Pattern {
    int leastWhole;
    int leastDecimals;
    int mostDecimals;
};

std::string Grouped(double value, Pattern pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    Decimal decimal(value);
    decimal.Round(pattern.mostDecimals);
    return decimal.Grouped(pattern.leastWhole, pattern.leastDecimals);
}

std::string TimeOfDay(engine::TimeSpan sinceMidnight) {
    const std::chrono::hh_mm_ss time(sinceMidnight);
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

std::string Format::N0(double value) {
    return Grouped(value, {.leastWhole = 1, .leastDecimals = 0, .mostDecimals = 0});
}

std::string Format::N2(double value) {
    return Grouped(value, {.leastWhole = 1, .leastDecimals = 2, .mostDecimals = 2});
}

std::string Format::UpToTwoDecimals(double value) {
    return Grouped(value, {.leastWhole = 0, .leastDecimals = 0, .mostDecimals = 2});
}

std::string Format::Dollars(double coins) {
    return '$' + N2(coins / kCoinsPerDollar);
}

std::string Format::General(double value) {
    return std::isfinite(value) ? Decimal(value).General(kPlainDoubleDigits) : NonFinite(value);
}

std::string Format::General(float value) {
    return std::isfinite(value) ? Decimal(value).General(kPlainFloatDigits) : NonFinite(value);
}

std::string Format::Date(engine::DateTime dateTime) {
    // Outside these years the text could not be read back.
    dateTime = std::clamp(dateTime, engine::kMinDateTime, engine::kMaxDateTime);
    // Rounding down, not towards zero, keeps the time of day from turning negative for dates
    // before 1970.
    const auto midnight = std::chrono::floor<std::chrono::days>(dateTime);
    const std::chrono::year_month_day date(midnight);
    return fmt::format("{:02}/{:02}/{:04} {}", unsigned{date.month()}, unsigned{date.day()}, int{date.year()},
                       TimeOfDay(dateTime - midnight));
}

std::string Format::Span(engine::TimeSpan span) {
    constexpr std::chrono::days kDay{1};
    // Division truncates towards zero, so days and time are both plain sizes behind one sign: -36
    // hours gives -1.12:00:00.
    const auto days = std::abs(span / kDay);
    const engine::TimeSpan time = std::chrono::abs(span % kDay);
    const engine::TimeSpan fraction = time % std::chrono::seconds{1};

    std::string text = span.count() < 0 ? "-" : "";
    if (days != 0) text += fmt::format("{}.", days);
    text += TimeOfDay(time);
    if (fraction.count() != 0) text += fmt::format(".{:07}", fraction.count());
    return text;
}
