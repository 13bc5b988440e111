/*
 * Damages well-formed text with random edits. Mutate works on its own copy and passes it to Edit,
 * which picks a place and a kind of damage. Some kinds put in a value from Hostile, which draws on
 * the two tables or builds a huge text. Chance comes from the inherited Dice, so a seed decides
 * the damage.
 */
#include "robustness/Mutator.h"

#include <algorithm>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// Some entries sit on both sides of a limit: 2147483647 is the largest signed 32-bit integer and
// 2147483648 no longer fits, while 9007199254740993 is 2^53 + 1, which a double cannot hold
// exactly.
constexpr std::string_view kNumbers[] = {"0",
                                         "-0",
                                         "1",
                                         "-1",
                                         "2",
                                         "7",
                                         "60",
                                         "99",
                                         "0.5",
                                         "1e-320",
                                         "2147483647",
                                         "-2147483648",
                                         "2147483648",
                                         "4294967295",
                                         "4294967296",
                                         "9007199254740993",
                                         "9223372036854775807",
                                         "-9223372036854775808",
                                         "18446744073709551616",
                                         "3e38",
                                         "1e39",
                                         "1.7e308",
                                         "-1.7e308",
                                         "1e999"};

// The `sv` suffix on the entry with a null byte keeps all three of its bytes; a plain literal
// would end at the null.
constexpr std::string_view kTexts[] = {"",
                                       " ",
                                       "null",
                                       "true",
                                       "[]",
                                       "{}",
                                       "[[]]",
                                       "{\"\":{}}",
                                       "NaN",
                                       "-Infinity",
                                       "0x10",
                                       "1,,0",
                                       "01/01/0001 00:00:00",
                                       "12/31/9999 23:59:59",
                                       "02/30/2026 25:61:61",
                                       "0001-01-01T00:00:00+14:00",
                                       "9999-12-31T23:59:59.9999999Z",
                                       "9999-12-31T23:59:59-14:00",
                                       "-32767-01-01T00:00:00Z",
                                       "10675199.02:48:05.4775807",
                                       "\xff\xfe",
                                       "\xc3",
                                       "\xed\xa0\x80",
                                       "\xf4\x90\x80\x80",
                                       "\xf0\x9f\x82\xa1",
                                       "a\0b"sv,
                                       "\\ud800",
                                       "\\u0000",
                                       "\n",
                                       "%s%n{}{0}",
                                       "%",
                                       "'; DROP TABLE players; --",
                                       "../../x",
                                       "<sprite=99999999999>",
                                       "<size=1e30>x",
                                       "<color=#",
                                       "</color>"};

constexpr std::string_view kMarks = "\"\\{}[]:,;$_-+./ \0\xff"sv;
constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kLongText = 100'000;

std::string Repeated(std::string_view piece, std::size_t count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

}  // namespace

std::string Mutator::Hostile() {
    // Seven calls in eight end here with a table entry; the rest build a text of `count` repeats.
    if (!OneIn(8)) return std::string(OneIn(2) ? Pick(kNumbers) : Pick(kTexts));
    const std::size_t count = Pick({std::size_t{60}, std::size_t{400}, kLongText});
    if (OneIn(2)) return Repeated(Pick({"9", "x", "x ", "\xe2\x82\xac", ";", "<b>"}), count);
    // The brackets balance, so depth is the only trouble: 100,000 objects make 500,000 + 1 +
    // 100,000 = 600,001 bytes of valid JSON.
    return OneIn(2) ? Repeated("[", count) + Repeated("]", count)
                    : Repeated("{\"a\":", count) + '0' + Repeated("}", count);
}

std::string Mutator::Mutate(std::string text) {
    // At least one edit, and after each a chance of one in three for another, which makes 1.5 on
    // average.
    do Edit(text);
    while (OneIn(3));
    return text;
}

void Mutator::Edit(std::string& text) {
    const std::size_t at = Below(text.size());
    const auto find = [&](std::size_t found) { return std::min(found, text.size()); };

    // The upper bound is left out, so 0 to 9 come up: three in ten change a number, and two in ten
    // reach the default.
    switch (Range(0, 10)) {
    case 0: text.replace(at, 1, 1, OneIn(2) ? Pick(kMarks) : static_cast<char>(Range(0, 256))); break;
    case 1: text.erase(at, OneIn(3) ? text.size() : Below(12)); break;
    case 2: text.insert(at, text.substr(Below(text.size()), Below(40))); break;
    case 3: text.insert(at, Hostile()); break;
    case 4: text = Hostile(); break;
    case 5:
    case 6:
    case 7: {
        const std::size_t number = find(text.find_first_of(kDigits, at));
        // In `{"a":125}` with `at` 3, `number` is 5 and the digits end before 8, so three
        // characters go. Digits up to the end of the text give `npos`, and replace cuts the length
        // to fit. With no digit left, the new number is appended.
        text.replace(number, text.find_first_not_of(kDigits, number) - number, Pick(kNumbers));
        break;
    }
    default: {
        // A JSON member's text, for another text or for a value of another type.
        const std::size_t colon = text.find(":\"", at);
        // No quoted value follows this place, so a new place and a new kind of edit are drawn.
        if (colon == text.npos) return Edit(text);
        const std::size_t end = find(text.find('"', colon + 2));
        // In `{"a":"xy"}` the colon is at 4 and `end` is 8, so the four characters `"xy"` go,
        // quotes included. One replacement in three comes without quotes, which can make the
        // member a number or a nested value.
        text.replace(colon + 1, end - colon, OneIn(3) ? Hostile() : '"' + Hostile() + '"');
    }
    }
}
