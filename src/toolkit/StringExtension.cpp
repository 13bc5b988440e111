#include "toolkit/StringExtension.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace {

template <class Number>
std::optional<Number> Read(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Real>
std::optional<Real> ReadGrouped(std::string_view text) {
    const std::size_t firstSeparator = text.find(',');
    if (firstSeparator == text.npos) return Read<Real>(text);

    // Separators belong after the first digit and before the point.
    if (firstSeparator < text.find_first_of("0123456789") || text.rfind(',') > text.find_first_of(".eE")) {
        return std::nullopt;
    }
    std::string plain(text);
    std::erase(plain, ',');
    return Read<Real>(plain);
}

template <class Number>
Number Require(std::optional<Number> number, std::string_view text) {
    if (!number) throw std::invalid_argument(fmt::format("Not a number of the expected kind: \"{}\"", text));
    return *number;
}

}  // namespace

std::optional<int> StringExtension::TryInt(std::string_view text) {
    return Read<int>(Trim(text));
}

std::optional<std::int64_t> StringExtension::TryInt64(std::string_view text) {
    return Read<std::int64_t>(Trim(text));
}

std::optional<float> StringExtension::TryFloat(std::string_view text) {
    return ReadGrouped<float>(Trim(text));
}

std::optional<double> StringExtension::TryDouble(std::string_view text) {
    return ReadGrouped<double>(Trim(text));
}

int StringExtension::Int(std::string_view text) {
    return Require(TryInt(text), text);
}

float StringExtension::Float(std::string_view text) {
    return Require(TryFloat(text), text);
}

double StringExtension::Double(std::string_view text) {
    return text.empty() ? 0 : Require(TryDouble(text), text);
}

std::string_view StringExtension::Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string StringExtension::ToUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}
