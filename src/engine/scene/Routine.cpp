/*
 * Links coroutines into a chain that runs as one task. Awaiting a Routine passes the task down and
 * starts the inner coroutine at once; when that finishes, control goes back to its caller.
 * Awaiting a Wait records in the task both the condition and the coroutine to resume.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/Task.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from losing one more to rounding.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    if (const Handle caller = finished.promise().caller) return caller;
    // The outermost routine has no caller, so control returns to whatever resumed it.
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
}

void Routine::await_resume() const {
    // A failure in the inner routine surfaces in the one that awaited it, where it can be caught.
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) const {
    Task& task = *routine.promise().task;
    task.innermost_ = routine;
    task.wait_ = *this;
}

bool Wait::IsOver() const {
    // The condition is asked last, once frame and time are reached. A wait until 0.5 is over at
    // 0.499995, within the tolerance. An end-of-frame wait never counts as over here.
    return !endOfFrame_ && Time::FrameCount() >= frame_ && Time::Elapsed() + kTimeTolerance >= time_ &&
           (!condition_ || condition_());
}

Wait Frames(int count) {
    Wait wait;
    wait.frame_ = Time::FrameCount() + count;
    return wait;
}

Wait Seconds(float seconds) {
    Wait wait = NextFrame();
    wait.time_ = Time::Elapsed() + seconds;
    return wait;
}

Wait Until(std::function<bool()> condition) {
    Wait wait;
    wait.condition_ = std::move(condition);
    return wait;
}

Wait EndOfFrame() {
    Wait wait;
    wait.endOfFrame_ = true;
    return wait;
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = task_.lock()) task->Stop();
}

}  // namespace engine
