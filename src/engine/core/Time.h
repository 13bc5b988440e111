#pragma once

#include <cstdint>

#include "engine/core/Static.h"

namespace engine {

/// Game time, in seconds. It moves once a frame; the date and the time of day are the `Clock`'s.
class Time {
public:
    /// How fast scaled time passes; 0 freezes it.
    static inline Static<float> timeScale{1.0f};
    /// Frames a second that a window is paced to.
    static inline Static<int> targetFrameRate{60};

    /// The length of this frame, scaled.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Time since the run began, scaled.
    static double Elapsed();
    static double UnscaledElapsed();
    static std::int64_t FrameCount();

    static void BeginFrame(double seconds);
};

}  // namespace engine
