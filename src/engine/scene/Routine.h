#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Task;

/// Work that is spread over frames: a coroutine that does nothing until a component starts it or another routine
/// awaits it. It can await `NextFrame`, `Frames`, `Seconds`, `Until`, `EndOfFrame` and other routines.
///
/// A routine takes its arguments by value and is never a capturing lambda. GCC 12 miscompiles an aggregate temporary
/// with a non-trivial member, a lambda with a non-trivial capture and a class-typed ternary inside a `co_await`
/// expression: name such a value first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        Task* task = nullptr;
        Handle caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Task;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a suspended routine waits for.
class [[nodiscard]] Wait {
public:
    bool await_ready() const { return IsOver(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    friend class Task;
    friend Wait Frames(int count);
    friend Wait Seconds(float seconds);
    friend Wait Until(std::function<bool()> condition);
    friend Wait EndOfFrame();

    Wait() = default;
    bool IsOver() const;

    std::int64_t frame_ = 0;
    double time_ = 0;
    bool endOfFrame_ = false;
    std::function<bool()> condition_;
};

/// Over at once for a count of 0 or less.
Wait Frames(int count);
inline Wait NextFrame() {
    return Frames(1);
}
/// Scaled seconds. Even a wait of 0 ends in a later frame.
Wait Seconds(float seconds);
/// Over at once when the condition already holds; otherwise it is asked once a frame.
Wait Until(std::function<bool()> condition);
/// Over after the next round of late updates.
Wait EndOfFrame();

/// Names a started routine. Every operation is harmless when the handle is empty or its routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<Task> task_;
};

}  // namespace engine
