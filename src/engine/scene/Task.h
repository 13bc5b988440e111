#pragma once

#include <optional>

#include "engine/scene/Routine.h"

namespace engine {

/// A started routine, together with the routines nested in it.
class Task {
public:
    enum class Phase { AfterUpdates, EndOfFrame };

    explicit Task(Routine routine);

    /// Runs to the next wait.
    void Step();
    /// Steps, if the present wait is over at this point of the frame.
    void Poll(Phase phase);
    void Stop();
    bool IsRunning() const { return !stopped_; }

private:
    friend class Wait;

    std::optional<Routine> routine_;
    Routine::Handle innermost_;
    Wait wait_;
    bool stepping_ = false;
    bool stopped_ = false;
};

}  // namespace engine
