/*
 * Turns marked-up UTF-8 into a flat list of characters and sprites, each character with the colour
 * that holds at its place. ParseMarkup eats the text from the front: at a '<' it tries the tag up
 * to the next '>', and what is not obeyed as a tag goes through TakeCharacter, one character at a
 * time. Open colours form a stack, so closing one brings back the one around it. Malformed input
 * is not reported: it turns into text or replacement characters.
 */
#include "engine/graphics/text/Markup.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"black", 0x000000},  {"blue", 0x3d7bff}, {"cyan", 0x2fd8ff},    {"green", 0x4fd06a},
    {"grey", 0x9a9aa6},   {"lime", 0x8cf04a}, {"magenta", 0xf04ad8}, {"orange", 0xff9a2e},
    {"purple", 0xa05cf0}, {"red", 0xff4a4a},  {"white", 0xffffff},   {"yellow", 0xffdc4a},
};

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    // The whole text must be the number: 12px leaves a rest, an empty text has no digits and too
    // large a number overflows, and each of these gives no value.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

/// A name, #rgb, #rrggbb or #rrggbbaa.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kColorNames) {
        if (value == name) return Color::Rgb(rgb);
    }
    const auto hex = value.starts_with('#') ? ParseNumber(value.substr(1), 16) : std::nullopt;
    if (!hex) return std::nullopt;
    switch (value.size() - 1) {
    // Spreads the digits apart and doubles each: 0xabc becomes 0xa0b0c, and times 0x11 that is
    // 0xaabbcc.
    case 3: return Color::Rgb(((*hex & 0xf00) << 8 | (*hex & 0xf0) << 4 | (*hex & 0xf)) * 0x11);
    case 6: return Color::Rgb(*hex);
    case 8: return Color::Rgb(*hex >> 8, static_cast<float>(*hex & 0xff) / 255);
    default: return std::nullopt;
    }
}

/// What follows `lead` in a tag, without quotes; empty when the tag is another.
std::string_view TagValue(std::string_view tag, std::string_view lead) {
    if (!tag.starts_with(lead)) return {};
    tag.remove_prefix(lead.size());
    return tag.size() > 1 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

/// Takes the first character off a text that is not empty.
TextItem TakeCharacter(std::string_view& text) {
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<std::uint8_t>(text.front());
    const std::size_t ones = std::countl_one(lead);
    const std::size_t length = std::max<std::size_t>(ones, 1);

    bool valid = ones != 1 && length < std::size(kLeastOfLength) && length <= text.size();
    // The shift binds first, so the mask drops the length bits: 0xe2 begins with three ones, and
    // 0xe2 & 0x0f leaves 2.
    char32_t character = lead & 0x7f >> ones;
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = (text[i] & 0xc0) == 0x80;
        character = character << 6 | (text[i] & 0x3f);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    // Testing valid first keeps the table index in range. The table turns down characters written
    // in more bytes than they need, such as 0xc0 0x80 for 0.
    valid = valid && character >= kLeastOfLength[length] && character <= 0x10ffff && !surrogate;

    const TextItem item = valid ? TextItem{character, text.substr(0, length)} : TextItem{U'\ufffd', "\ufffd"};
    text.remove_prefix(valid ? length : 1);
    return item;
}

}  // namespace

std::vector<TextItem> ParseMarkup(std::string_view text) {
    std::vector<TextItem> items;
    items.reserve(text.size());
    std::vector<Color> colors;

    const auto obey = [&](std::string_view tag) {
        if (const auto color = ParseColor(TagValue(tag, "color="))) {
            colors.push_back(*color);
        } else if (const auto sprite = ParseNumber(TagValue(tag, "sprite="), 10)) {
            items.push_back({.sprite = *sprite});
        } else if (tag != "/color") {
            return false;
        } else if (!colors.empty()) {
            colors.pop_back();
        }
        return true;
    };

    while (!text.empty()) {
        const auto tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && obey(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
        } else {
            items.push_back(TakeCharacter(text));
            if (!colors.empty()) items.back().color = colors.back();
        }
    }
    return items;
}

}  // namespace engine
