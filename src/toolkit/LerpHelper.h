#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "toolkit/Curve.h"

enum class LerpEasing { EaseIn, EaseOut, EaseInAndOut, EaseOvershoot, Linear };

/// Makes routines for delays and interpolations, all in scaled time. One does nothing until it is started: on a
/// component, with whose object it ends, or through `RoutineHelper`.
class LerpHelper {
public:
    using Action = engine::Callback<>;
    using Step = engine::Callback<float>;

    /// From 0 to 1: the first call is made at the start, and the last one is always at 1.
    static engine::Routine Interpolate(float duration, Step eachFrame, Action onDone = {});
    static engine::Routine Interpolate(float duration, LerpEasing easing, Step eachFrame, Action onDone = {});
    static engine::Routine Interpolate(float duration, Curve curve, Step eachFrame, Action onDone = {});

    /// From 1 to 0. The last call passes 0 whatever the curve.
    static engine::Routine InterpolateToZero(float duration, Step eachFrame, Action onDone = {});
    static engine::Routine InterpolateToZero(float duration, LerpEasing easing, Step eachFrame, Action onDone = {});
    static engine::Routine InterpolateToZero(float duration, Curve curve, Step eachFrame, Action onDone = {});

    /// Even a delay of 0 calls in a later frame.
    static engine::Routine CallAfter(float delay, Action action);
    static engine::Routine CallAfterOneFrame(Action action);
    static engine::Routine CallAfterTwoFrames(Action action);
    static engine::Routine CallWhile(std::function<bool()> evaluator, Action eachFrame, Action onFinished = {});
    static engine::Routine WaitFrames(int framesToWait);

    static Curve GetCurveForEaseType(LerpEasing easing);
};
