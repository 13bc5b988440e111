#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Guard.h"

namespace engine {

/// Names one added listener of one event.
enum class ListenerId : std::uint32_t { None };

/// Calls its listeners in the order they were added. Listeners may be added and removed during a raise: one added
/// then is not called by that raise, and one removed then is not called any more.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId AddListener(Listener listener) {
        std::erase_if(entries_, [](const auto& entry) { return !entry->listener; });
        const ListenerId id{++lastId_};
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
        return id;
    }
    template <class Holder, class Function>
    ListenerId AddListener(Holder&& owner, Function function) {
        return AddListener(Listener(owner, std::move(function)));
    }

    void RemoveListener(ListenerId id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    /// Removes every listener that was made from this static function, or this member function of this object.
    void RemoveListener(const Listener& listener) {
        if (listener.Name().IsEmpty()) return;
        RemoveIf([&](const Entry& entry) { return entry.listener.Name() == listener.Name(); });
    }
    template <class Object, class Member>
    void RemoveListener(Object* object, Member member) {
        RemoveListener(Listener(object, member));
    }

    bool HasListeners() const {
        return std::ranges::any_of(entries_, [](const auto& entry) { return static_cast<bool>(entry->listener); });
    }

    void Raise(Args... args) const {
        const auto entries = entries_;
        for (const auto& entry : entries) Guarded([&] { entry->listener(args...); });
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(entries_, [&](const auto& entry) {
            if (matches(*entry)) entry->listener = nullptr;  // A raise under way still holds the entry.
            return !entry->listener;
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint32_t lastId_ = 0;
};

}  // namespace engine
