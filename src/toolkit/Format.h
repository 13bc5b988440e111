#pragma once

#include <string>

#include "engine/core/Clock.h"

/// The one home of number and date texts. None depends on the locale. Half-way cases round away from zero, and what is
/// not finite reads "NaN", "Infinity" or "-Infinity".
class Format {
public:
    /// "1,235"
    static std::string N0(double value);
    /// "1,234.50"
    static std::string N2(double value);
    /// The pattern "#,#.##": "1,234.5", ".25", and for 0 the empty text.
    static std::string UpToTwoDecimals(double value);
    /// Coins are cents: 123450 gives "$1,234.50".
    static std::string Dollars(double coins);

    /// The shortest text that reads back as the same number: "10000", "0.1", "1E+15".
    static std::string General(double value);
    static std::string General(float value);
    static std::string Bool(bool value) { return value ? "True" : "False"; }

    /// The stored form, "MM/dd/yyyy HH:mm:ss".
    static std::string Date(engine::DateTime dateTime);
    /// "05:30:00", "-05:00:00", and with days and a fraction "1.02:03:04.5000000".
    static std::string Span(engine::TimeSpan span);
};
