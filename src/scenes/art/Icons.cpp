/*
 * Loads the sprite for an icon by indexing a name table with the enumerator's value.
 */
#include "scenes/art/Icons.h"

#include <string>

namespace art {

engine::Sprite Glyph(Icon icon) {
    constexpr const char* kNames[] = {"",        "bell",      "check", "chevron", "clock", "close", "document",
                                      "down",    "friends",   "gear",  "info",    "lock",  "mail",  "music",
                                      "palette", "person",    "plus",  "sound",   "star",  "tasks", "trash",
                                      "up",      "vibration", "video", "zoom"};
    // Catches an icon added without a name, but not a wrong order: the names must follow the
    // enumerators one by one.
    static_assert(std::size(kNames) == static_cast<std::size_t>(Icon::Zoom) + 1);
    if (icon == Icon::None) return {};
    return engine::Sprite::Load(std::string("icon-") + kNames[static_cast<int>(icon)]);
}

}  // namespace art
