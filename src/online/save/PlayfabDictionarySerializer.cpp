/*
 * Turns a save into the flat quoted text that is kept in the cloud, and back again. Both
 * directions use the same four marks, so changing one changes what is written as well as what can
 * still be read. Reading cuts off the opening and the closing, then walks the rest entry by entry
 * with two helpers that shorten the same view from the front.
 */
#include "online/save/PlayfabDictionarySerializer.h"

#include "engine/core/Log.h"

namespace ZDPlayfab {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kOpening = "{\"";
constexpr std::string_view kClosing = "\"}";
constexpr std::string_view kPairSeparator = "\":\"";
constexpr std::string_view kEntrySeparator = "\",\"";

/// Takes all before the next quote off the front of `text`.
std::string_view TakeWord(std::string_view& text) {
    // Without a further quote `find` gives `npos` and the whole rest is the word, which is how the
    // last value is read.
    const std::string_view word = text.substr(0, text.find(kQuote));
    text.remove_prefix(word.size());
    return word;
}

bool TakeMark(std::string_view& text, std::string_view mark) {
    if (!text.starts_with(mark)) return false;
    text.remove_prefix(mark.size());
    return true;
}

}  // namespace

std::string PlayfabDictionarySerializer::SerializeJson(const SaveDictionary& save) {
    std::string text;
    for (const auto& [key, value] : save.Entries()) {
        if ((key + value).find(kQuote) != std::string::npos) {
            engine::Log::Warning("{} holds a double quote, and is left out of the cloud save.", key);
            continue;
        }
        // Empty text marks the first entry written, even when entries before it were left out.
        text += fmt::format("{}{}{}{}", text.empty() ? kOpening : kEntrySeparator, key, kPairSeparator, value);
    }
    return text.empty() ? text : text.append(kClosing);
}

SaveDictionary PlayfabDictionarySerializer::DeserializeJson(std::string_view text) {
    SaveDictionary save;
    if (!TakeMark(text, kOpening) || !text.ends_with(kClosing)) return save;
    text.remove_suffix(kClosing.size());

    // Going from quote to quote, rather than splitting at the marks, keeps a value such as "," or "}" in one piece.
    while (true) {
        const std::string_view key = TakeWord(text);
        if (TakeMark(text, kPairSeparator)) {
            const std::string_view value = TakeWord(text);
            if (text.empty() || text.starts_with(kEntrySeparator)) save.Add(key, value);
        }
        // Searching from where reading stopped skips a broken entry: in `A":"x"y","B":"2` a stray
        // quote follows x, so A is dropped and the next round starts at B.
        const std::size_t separator = text.find(kEntrySeparator);
        if (separator == std::string_view::npos) return save;
        text.remove_prefix(separator + kEntrySeparator.size());
    }
}

}  // namespace ZDPlayfab
