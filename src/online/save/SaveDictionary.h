#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZDPlayfab {

/// A save as texts by key, in the order in which they were added.
class SaveDictionary {
public:
    using Entry = std::pair<std::string, std::string>;

    /// A key that is already there keeps its first value.
    void Add(std::string_view key, std::string_view value) {
        if (!Find(key)) entries_.emplace_back(key, value);
    }
    std::optional<std::string> Find(std::string_view key) const {
        const auto entry = std::ranges::find(entries_, key, &Entry::first);
        return entry == entries_.end() ? std::nullopt : std::optional(entry->second);
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace ZDPlayfab
