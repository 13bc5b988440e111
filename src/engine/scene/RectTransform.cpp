#include "engine/scene/RectTransform.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace

Placement Placement::OfChild(const RectTransform& child) const {
    Placement placed{{}, child.SizeIn(size), scale * child.scale, rotation + child.rotation, opacity};

    const Vec2 anchorPoint = child.anchorMin + (child.anchorMax - child.anchorMin) * child.pivot;
    const Vec2 centerToPivot = (anchorPoint - anchor::kCenter) * size + child.anchoredPosition;
    const Vec2 pivotToCenter = (anchor::kCenter - child.pivot) * placed.size;
    placed.center =
        center + Rotated(centerToPivot * scale, rotation) + Rotated(pivotToCenter * placed.scale, placed.rotation);
    return placed;
}

}  // namespace engine
