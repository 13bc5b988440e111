#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A length of time, in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A date and a time of day. It carries no zone: whoever hands one out says whether it is local or UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline constexpr DateTime kMinDateTime = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
inline constexpr DateTime kMaxDateTime = std::chrono::sys_days{std::chrono::year{10000} / 1 / 1} - TimeSpan{1};

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// The device's clock, and the only place where the game learns the date.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    /// The standard offset of the device's time zone, without daylight saving.
    static TimeSpan BaseUtcOffset();

    /// Leaves the system's clock and zone: from now on this one reads UTC, starts at `start` and moves with the frames.
    static void Simulate(DateTime start);
    /// Moves the clock on, or back.
    static void Advance(TimeSpan span);
};

}  // namespace engine
