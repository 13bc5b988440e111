#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// One character or inline sprite of a text.
struct TextItem {
    char32_t character = 0;
    /// Its bytes in the text; empty for a sprite.
    std::string_view bytes;
    std::optional<std::size_t> sprite;
    /// That of the colour tag around it.
    std::optional<Color> color;
};

/// Reads UTF-8 and its tags. A tag that it does not know is text, and a stray byte is the replacement character.
std::vector<TextItem> ParseMarkup(std::string_view text);

}  // namespace engine
