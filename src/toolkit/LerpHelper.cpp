/*
 * Builds routines that wait frame by frame and report through callbacks. The Interpolate and
 * InterpolateToZero overloads end in Sweep and differ in the shape and the last value they give
 * it; an easing is first turned into a curve, when the routine is made and not when it is started.
 * Callbacks and shapes are passed by value, since a suspended coroutine keeps its own parameters
 * but not what a reference points to.
 */
#include "toolkit/LerpHelper.h"

#include "engine/core/Time.h"
#include "toolkit/LerpEasingScriptable.h"

using engine::Routine;

namespace {

using Action = LerpHelper::Action;
using Step = LerpHelper::Step;

/// Every frame, passes `shape` of the share of `duration` that has gone by; and in the end `last`.
template <class Shape>
Routine Sweep(float duration, Shape shape, float last, Step eachFrame, Action onDone) {
    float progress = 0;
    // With duration 1 and frames of 0.4 the shape gets 0, 0.4 and 0.8, and the next sum, 1.2, ends
    // the loop. The body runs first, so a duration of 0 still makes two calls, a frame apart.
    do {
        eachFrame(shape(progress));
        co_await engine::NextFrame();
        progress = duration > 0 ? progress + engine::Time::DeltaTime() / duration : 1;
    } while (progress < 1);
    eachFrame(last);
    onDone();
}

Routine CallAfterFrames(int frames, Action action) {
    co_await engine::Frames(frames);
    action();
}

}  // namespace

Routine LerpHelper::Interpolate(float duration, Step eachFrame, Action onDone) {
    return Sweep(duration, std::identity{}, 1, std::move(eachFrame), std::move(onDone));
}

Routine LerpHelper::Interpolate(float duration, LerpEasing easing, Step eachFrame, Action onDone) {
    return Interpolate(duration, GetCurveForEaseType(easing), std::move(eachFrame), std::move(onDone));
}

Routine LerpHelper::Interpolate(float duration, Curve curve, Step eachFrame, Action onDone) {
    const auto shape = [curve](float progress) { return curve.Evaluate(progress); };
    return Sweep(duration, shape, shape(1), std::move(eachFrame), std::move(onDone));
}

Routine LerpHelper::InterpolateToZero(float duration, Step eachFrame, Action onDone) {
    const auto shape = [](float progress) { return 1 - progress; };
    return Sweep(duration, shape, 0, std::move(eachFrame), std::move(onDone));
}

Routine LerpHelper::InterpolateToZero(float duration, LerpEasing easing, Step eachFrame, Action onDone) {
    return InterpolateToZero(duration, GetCurveForEaseType(easing), std::move(eachFrame), std::move(onDone));
}

Routine LerpHelper::InterpolateToZero(float duration, Curve curve, Step eachFrame, Action onDone) {
    // Runs the curve backwards: a quarter of the way in, it is read at 0.75.
    const auto shape = [curve](float progress) { return curve.Evaluate(1 - progress); };
    return Sweep(duration, shape, 0, std::move(eachFrame), std::move(onDone));
}

Routine LerpHelper::CallAfter(float delay, Action action) {
    co_await engine::Seconds(delay);
    action();
}

Routine LerpHelper::CallAfterOneFrame(Action action) {
    return CallAfterFrames(1, std::move(action));
}

Routine LerpHelper::CallAfterTwoFrames(Action action) {
    return CallAfterFrames(2, std::move(action));
}

Routine LerpHelper::CallWhile(std::function<bool()> evaluator, Action eachFrame, Action onFinished) {
    // If the condition is false at once, eachFrame is not called but onFinished still is.
    while (evaluator()) {
        eachFrame();
        co_await engine::NextFrame();
    }
    onFinished();
}

Routine LerpHelper::WaitFrames(int framesToWait) {
    co_await engine::Frames(framesToWait);
}

Curve LerpHelper::GetCurveForEaseType(LerpEasing easing) {
    // Builds the whole set on each call and returns a copy of one curve. EaseInAndOut is served by
    // the default case.
    const auto curves = LerpEasingScriptable::Load();
    switch (easing) {
    case LerpEasing::EaseIn: return curves.EaseIn;
    case LerpEasing::EaseOut: return curves.EaseOut;
    case LerpEasing::EaseOvershoot: return curves.EaseOvershoot;
    case LerpEasing::Linear: return curves.Linear;
    default: return curves.EaseInAndOut;
    }
}
