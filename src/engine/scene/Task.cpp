#include "engine/scene/Task.h"

#include "engine/core/Guard.h"

namespace engine {

Task::Task(Routine routine) : routine_(std::move(routine)), innermost_(routine_->handle_) {
    innermost_.promise().task = this;
}

void Task::Step() {
    stepping_ = true;
    innermost_.resume();
    stepping_ = false;

    const bool finished = routine_->handle_.done();
    if (finished) Guarded([this] { routine_->await_resume(); });
    if (finished || stopped_) Stop();
}

void Task::Poll(Phase phase) {
    if (stopped_ || wait_.endOfFrame_ != (phase == Phase::EndOfFrame)) return;
    try {
        if ((wait_.endOfFrame_ || wait_.IsOver()) && !stopped_) Step();
    } catch (...) {
        ReportException();
        Stop();
    }
}

void Task::Stop() {
    stopped_ = true;
    // A coroutine cannot be destroyed from within itself: `Step` comes back here once it has suspended.
    if (!stepping_) routine_.reset();
}

}  // namespace engine
