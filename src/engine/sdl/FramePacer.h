#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

/// Spaces frames evenly by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    double Wait(int framesPerSecond) {
        // A late frame moves the beat instead of being made up for.
        due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due_);
        const Clock::time_point before = std::exchange(last_, Clock::now());
        return std::min(std::chrono::duration<double>(last_ - before).count(), kLongestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    /// After a stall the game goes on where it was, and does not jump.
    static constexpr double kLongestFrame = 0.1;

    Clock::time_point due_;
    Clock::time_point last_ = Clock::now();
};

}  // namespace engine
