/*
 * Tells the time from the system or, once Simulate has been called, from a stored origin plus the
 * unscaled time of the run. The skew that Advance builds up is added in both modes.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <optional>

#include "engine/core/Time.h"

namespace engine {
namespace {

/// While the clock is simulated: what it read when the run began.
Static<std::optional<DateTime>> simulatedOrigin;
Static<TimeSpan> skew;

TimeSpan RunTime() {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(Time::UnscaledElapsed()));
}

}  // namespace

DateTime Clock::UtcNow() {
    if (const auto& origin = *simulatedOrigin) return *origin + RunTime() + *skew;
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()) + *skew;
}

DateTime Clock::LocalNow() {
    const DateTime utc = UtcNow();
    if (*simulatedOrigin) return utc;

    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

TimeSpan Clock::BaseUtcOffset() {
    if (*simulatedOrigin) return {};
    tzset();
    // The C library counts seconds west of UTC, hence the sign: one hour east is -3600 there.
    return std::chrono::seconds(-timezone);
}

void Clock::Simulate(DateTime start) {
    // Simulating 30 s into the run stores `start` less 30 s, which RunTime adds back.
    simulatedOrigin = start - RunTime();
    skew = TimeSpan{};
}

void Clock::Advance(TimeSpan span) {
    *skew += span;
}

}  // namespace engine
