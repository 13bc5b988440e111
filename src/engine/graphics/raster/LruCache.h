#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/graphics/raster/ContentKey.h"

namespace engine {

/// Keeps the most recently used values up to a budget of bytes, which each value tells with `Bytes()`. What is still
/// held elsewhere stays: dropping it would free nothing, and a frame that overflows the budget would never settle.
template <class Value>
class LruCache {
public:
    using Pointer = std::shared_ptr<const Value>;

    /// The value under `key`, made if need be. `make` may use this cache too.
    template <class Make>
    Pointer Get(ContentKey key, std::size_t budget, Make&& make) {
        if (const auto found = index_.find(key); found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return found->second->value;
        }
        Pointer value = make();
        entries_.push_front({key, value});
        index_.emplace(key, entries_.begin());
        bytes_ += value->Bytes();
        while (bytes_ > budget && entries_.back().value.use_count() == 1) {
            bytes_ -= entries_.back().value->Bytes();
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        return value;
    }

    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        ContentKey key;
        Pointer value;
    };

    std::list<Entry> entries_;
    std::unordered_map<ContentKey, typename std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
