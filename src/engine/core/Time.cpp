/*
 * Keeps a scaled and an unscaled timeline, both moved by BeginFrame and only read elsewhere.
 * Unscaled time runs on through a pause.
 */
#include "engine/core/Time.h"

#include "engine/core/Application.h"

namespace engine {
namespace {

struct Timeline {
    double delta = 0;
    double elapsed = 0;

    void Step(double seconds) {
        delta = seconds;
        elapsed += seconds;
    }
};
Static<Timeline> scaled;
Static<Timeline> unscaled;
Static<std::int64_t> frameCount;

}  // namespace

float Time::DeltaTime() {
    return static_cast<float>(scaled->delta);
}

float Time::UnscaledDeltaTime() {
    return static_cast<float>(unscaled->delta);
}

double Time::Elapsed() {
    return scaled->elapsed;
}

double Time::UnscaledElapsed() {
    return unscaled->elapsed;
}

std::int64_t Time::FrameCount() {
    return frameCount;
}

void Time::BeginFrame(double seconds) {
    unscaled->Step(seconds);
    if (Application::IsPaused()) return;
    // At a time scale of 0.5, a frame of 0.02 s adds 0.01 s. At 0 the frame still counts.
    scaled->Step(seconds * *timeScale);
    ++*frameCount;
}

}  // namespace engine
