#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"

using EngineEventBool = engine::Event<bool>;
using EngineEventDouble = engine::Event<double>;

/// The game's one-shot wait.
class EngineEventExtension {
public:
    /// Calls `toCall` at the next raise and never again, even if it throws or raises the event itself. The wait ends
    /// with the callback's owner, or when the result is given to the event's `RemoveListener`.
    template <class... Args>
    static engine::ListenerId AddSingleCallListener(engine::Event<Args...>& engineEvent,
                                                    std::type_identity_t<engine::Callback<Args...>> toCall) {
        const auto waiting = std::make_shared<engine::ListenerId>();
        *waiting = engineEvent.AddListener(toCall.WithFunction([&engineEvent, toCall, waiting](Args... args) {
            const engine::ListenerId self = std::exchange(*waiting, engine::ListenerId::None);
            if (self == engine::ListenerId::None) return;
            engine::Guarded([&] { toCall(args...); });
            engineEvent.RemoveListener(self);
        }));
        return *waiting;
    }

    template <class Event>
    static engine::ListenerId AddSingleCallListener(engine::Static<Event>& engineEvent,
                                                    typename Event::Listener toCall) {
        return AddSingleCallListener(*engineEvent, std::move(toCall));
    }
};
