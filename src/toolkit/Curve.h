#pragma once

#include <vector>

/// A smooth line through keyframes, level before the first and after the last.
struct Curve {
    struct Keyframe {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// In order of time.
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
};
