/*
 * Turns numbers, dates and spans into text, reads text back, and compares both directions with
 * tables of expected values. The formatting tests feed their output to the parsers where a round
 * trip should hold, so a change to a writer can fail through its reader. Expected results of the
 * Try functions are optionals, and an empty one means that the text must be refused. Only the last
 * test needs a running engine, because it counts log messages.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "toolkit/DateParser.h"
#include "toolkit/Format.h"
#include "toolkit/IntExtension.h"
#include "toolkit/StringExtension.h"

namespace {

using namespace std::chrono;
using engine::DateTime;
using engine::TimeSpan;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr DateTime kEve = sys_days{2024y / 12 / 31};
constexpr DateTime kLastSecond = kEve + 23h + 59min + 59s;

// Rounding follows the decimal digits a reader sees: the double nearest to 1.005 lies slightly
// below it, yet the result must be 1.01. A negative number that rounds to zero loses its sign.
// UpToTwoDecimals drops trailing zeros and the zero before the point, so 0.5 gives ".5" and
// anything that rounds to zero gives an empty text.
TEST(Format, GroupsAndRoundsHalvesAwayFromZero) {
    const struct {
        double value;
        const char *n0, *n2, *upToTwo;
    } cases[] = {
        {0, "0", "0.00", ""},
        {0.004, "0", "0.00", ""},
        {-0.004, "0", "0.00", ""},
        {1e-300, "0", "0.00", ""},
        {0.005, "0", "0.01", ".01"},
        {0.125, "0", "0.13", ".13"},
        {0.5, "1", "0.50", ".5"},
        {1.005, "1", "1.01", "1.01"},
        {2.5, "3", "2.50", "2.5"},
        {-2.5, "-3", "-2.50", "-2.5"},
        {100, "100", "100.00", "100"},
        {999.995, "1,000", "1,000.00", "1,000"},
        {1099.5, "1,100", "1,099.50", "1,099.5"},
        {-123456.789, "-123,457", "-123,456.79", "-123,456.79"},
        {1e18, "1,000,000,000,000,000,000", "1,000,000,000,000,000,000.00", "1,000,000,000,000,000,000"},
        {-kInfinity, "-Infinity", "-Infinity", "-Infinity"},
        {std::nan(""), "NaN", "NaN", "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Format::N0(c.value), c.n0);
        EXPECT_EQ(Format::N2(c.value), c.n2);
        EXPECT_EQ(Format::UpToTwoDecimals(c.value), c.upToTwo);
    }
    // The amount is in cents.
    EXPECT_EQ(Format::Dollars(123450), "$1,234.50");
    // Digits past the seventeenth are zeros here, not the further digits of the exact binary
    // value.
    EXPECT_TRUE(Format::N2(std::numeric_limits<double>::max()).starts_with("179,769,313,486,231,570,000"));
}

// Size alone does not decide when the exponent appears: 1e15 gets one, while the larger
// 9007199254740991, which needs sixteen digits, is written out.
TEST(Format, GeneralTextIsShortest) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {10000, "10000"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.0001, "0.0001"},
        {0.000015, "1.5E-05"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {9007199254740991, "9007199254740991"},
        {kInfinity, "Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Format::General(value), text);
    // A float must keep its own shortest digits; widened to double first, it would show the error
    // of the nearest float to 0.1.
    EXPECT_EQ(Format::General(0.1f), "0.1");
    EXPECT_EQ(Format::General(1e7f), "1E+07");
}

TEST(Format, AnyFiniteNumberReadsBackFromItsGeneralText) {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 bits(1);
    for (int i = 0; i < 20'000; ++i) {
        // Random bit patterns reach every range of exponents, which evenly spread values would
        // hardly do.
        const auto wide = std::bit_cast<double>(bits());
        const auto narrow = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        // The readers refuse the texts of infinities and NaN, so these cannot make the round trip.
        if (!std::isfinite(wide) || !std::isfinite(narrow)) continue;
        ASSERT_EQ(StringExtension::TryDouble(Format::General(wide)), wide);
        ASSERT_EQ(StringExtension::TryFloat(Format::General(narrow)), narrow);
    }
}

TEST(Format, DatesAndSpansReadBack) {
    const std::pair<DateTime, const char*> dates[] = {
        {engine::kMinDateTime, "01/01/0001 00:00:00"},
        {sys_days{1969y / 7 / 20} + 20h + 17min + 40s, "07/20/1969 20:17:40"},
        {kLastSecond + 999ms, "12/31/2024 23:59:59"},
        {engine::kMaxDateTime, "12/31/9999 23:59:59"},
    };
    for (const auto& [date, text] : dates) {
        EXPECT_EQ(Format::Date(date), text);
        // The text has no fraction of a second, so 23:59:59.999 reads back as 23:59:59.
        EXPECT_EQ(DateParser::TryParse(text), floor<seconds>(date)) << text;
    }
    // A date before the supported range is written as its minimum.
    EXPECT_EQ(Format::Date(engine::kMinDateTime - 1h), "01/01/0001 00:00:00");

    // In the last span 184.5 seconds are 3 minutes and 4.5 seconds, and 26 hours are a day and 2
    // hours. The sign covers the whole span, and the fraction has seven digits.
    const std::pair<TimeSpan, const char*> spans[] = {
        {0s, "00:00:00"}, {5h + 30min, "05:30:00"}, {-5h, "-05:00:00"}, {-(26h + 184500ms), "-1.02:03:04.5000000"}};
    for (const auto& [span, text] : spans) {
        EXPECT_EQ(Format::Span(span), text);
        EXPECT_EQ(DateParser::TryParseSpan(text), span) << text;
    }
    // Hours stop at 23 because days have their own field. The text with 99999999 days is well
    // formed, but exceeds a signed 64-bit count of 100 ns ticks.
    for (const char* bad : {"", "-", "5:60", "24:00:00", "99999999.00:00:00", "05:30:00x"}) {
        EXPECT_FALSE(DateParser::TryParseSpan(bad)) << bad;
    }
}

TEST(StringExtension, ReadsWholeTextsOnly) {
    const struct {
        const char* text;
        // Rows that give only a text leave both optionals empty. Grouping commas and exponents are
        // for doubles alone, so "1E+3" is no int.
        std::optional<int> asInt;
        std::optional<double> asDouble;
    } cases[] = {
        {"42", 42, 42},
        {" \t-7\n", -7, -7},
        {"+7", 7, 7},
        {"2147483648", {}, 2147483648.0},
        {"1,234.5", {}, 1234.5},
        {".5", {}, 0.5},
        {"1E+3", {}, 1000},
        {""},
        {" "},
        {"+"},
        {"+-1"},
        {"1 2"},
        {"12x"},
        {"0x10"},
        {",1"},
        {"1.2,3"},
        {"1.2.3"},
        {"NaN"},
        {"Infinity"},
        {"1e999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::TryInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(StringExtension::TryDouble(c.text), c.asDouble) << c.text;
    }
    // 1e39 fits a double but is beyond the largest float, about 3.4e38.
    EXPECT_FALSE(StringExtension::IsFloat("1e39"));
    // Empty text is zero for Double alone: TryDouble refuses it and Float throws.
    EXPECT_EQ(StringExtension::Double(""), 0);
    EXPECT_THROW(StringExtension::Double("x"), std::invalid_argument);
    EXPECT_THROW(StringExtension::Float(""), std::invalid_argument);
    EXPECT_THROW(StringExtension::Int("1.5"), std::invalid_argument);
}

TEST(IntExtension, ClampTestsTheMinimumFirst) {
    EXPECT_EQ(IntExtension::Clamp(5, 0, 1), 1);
    // The bounds are crossed: 2 is below 3, so 3 comes back. Testing the maximum first would give
    // 1.
    EXPECT_EQ(IntExtension::Clamp(2, 3, 1), 3);
}

TEST(DateParser, GeneralAndExactForms) {
    const struct {
        const char* text;
        // Reads the month first, ignores blanks around the text and converts offsets to UTC:
        // 05:29:59 at +05:30 is 23:59:59 on the day before. Digits beyond the seventh of a
        // fraction are cut off.
        std::optional<DateTime> general;
        // Accepts the day first as well, but "02/03/2024" is still the third of February. Outer
        // blanks and offsets such as +05:30 are refused.
        std::optional<DateTime> exact;
    } cases[] = {
        {"12/31/2024 23:59:59", kLastSecond, kLastSecond},
        {" 12/31/2024 23:59:59 ", kLastSecond, {}},
        {"31/12/2024 23:59:59", {}, kLastSecond},
        {"31/12/2024 11:59:59 PM", {}, kLastSecond},
        {"12/31/2024 12:00:00 AM", kEve, kEve},
        {"12/31/2024 12:00:00 PM", kEve + 12h, kEve + 12h},
        {"12/31/2024 1:00:00 PM", kEve + 13h, kEve + 13h},
        {"02/03/2024", sys_days{2024y / 2 / 3}, sys_days{2024y / 2 / 3}},
        {"2/29/2024 7:05", sys_days{2024y / 2 / 29} + 7h + 5min, {}},
        {"2024-12-31T23:59:59Z", kLastSecond, kLastSecond},
        {"2024-12-31T23:59:59.25Z", kLastSecond + 250ms, kLastSecond + 250ms},
        {"2024-12-31T23:59:59.123456789Z", kLastSecond + TimeSpan{1234567}, {}},
        {"2025-01-01T05:29:59+05:30", kLastSecond, {}},
        {"2024-12-31T18:59:59-0500", kLastSecond, {}},
        {"2024-12-31 23:59.59.5", {}, kLastSecond + 500ms},
        {""},
        {"none"},
        {"02/29/2023"},
        {"13/13/2024"},
        {"01/01/0000"},
        {"12/31/2024 24:00:00"},
        {"12/31/2024 13:00:00 PM"},
        {"12/31/2024 23:59:59 x"},
        {"12/31/20245"},
        {"2024-12-31T"},
        {"0001-01-01T00:00:00+01:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateParser::TryParse(c.text), c.general) << c.text;
        EXPECT_EQ(DateParser::TryParseExact(c.text), c.exact) << c.text;
    }
}

TEST(DateParser, ParseFallsBackToTheExactFormsAndThenToTheMinimumDate) {
    TestEngine run;
    EXPECT_EQ(DateParser::Parse("31/12/2024 23:59:59"), kLastSecond);
    // Success through the exact forms must not leave a complaint in the log.
    EXPECT_EQ(run.Logged("Could not parse: "), 0);
    EXPECT_EQ(DateParser::Parse("soon"), engine::kMinDateTime);
    EXPECT_EQ(run.Logged("Could not parse: soon"), 1);
}

}  // namespace
