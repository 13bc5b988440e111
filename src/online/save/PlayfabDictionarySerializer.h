#pragma once

#include <string>
#include <string_view>

#include "online/save/SaveDictionary.h"

namespace ZDPlayfab {

/// The text of a cloud save: `{"COINS":"10000","CREDIT_VALUE":"5"}`. It only looks like JSON. Every version of the game
/// must read it, and none of them escapes anything, so no key or value can hold a double quote.
class PlayfabDictionarySerializer {
public:
    /// The empty text for an empty save. An entry that holds a double quote is left out, with a warning.
    static std::string SerializeJson(const SaveDictionary& save);
    /// Empty for a text that is cut short or is no save at all. A malformed entry is skipped, and of a key that occurs
    /// twice the first counts.
    static SaveDictionary DeserializeJson(std::string_view text);
};

}  // namespace ZDPlayfab
