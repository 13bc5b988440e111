#include "toolkit/Curve.h"

#include <algorithm>

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // The cubic that has the value and the slope of the keyframe at each of its ends.
    const Keyframe& last = *(next - 1);
    const float length = next->time - last.time;
    const float t = (time - last.time) / length;
    const float rest = 1 - t;
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
           length * t * rest * (last.slope * rest - next->slope * t);
}
