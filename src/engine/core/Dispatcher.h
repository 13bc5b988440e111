#pragma once

#include "engine/core/Event.h"

namespace engine {

/// Brings the platform's answers to the game: they run at the start of a frame, in the order they were posted,
/// whatever the time scale. Main thread only.
class Dispatcher {
public:
    /// Raised at the start of every frame, before the answers, for services that must be polled.
    static inline Static<Event<>> OnPoll;

    /// Runs `answer` in the next frame, or in the first one after `delay` seconds of unscaled time.
    static void Post(Callback<> answer, float delay = 0);

    static void Deliver();
};

}  // namespace engine
