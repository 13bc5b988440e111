/*
 * Computes a child's placement on the screen from its parent's, going from the parent's centre to
 * the child's pivot and from there to the child's centre.
 */
#include "engine/scene/RectTransform.h"

#include "engine/core/Rotation.h"

namespace engine {

Placement Placement::OfChild(const RectTransform& child) const {
    Placement placed{{}, child.SizeIn(size), scale * child.scale, rotation + child.rotation, opacity};

    // With anchors 0 to 1, a pivot of 0.25 and a parent 200 wide, the pivot lies at (0.25 - 0.5) *
    // 200 = -50 from the parent's centre.
    const Vec2 anchorPoint = child.anchorMin + (child.anchorMax - child.anchorMin) * child.pivot;
    const Vec2 centerToPivot = (anchorPoint - anchor::kCenter) * size + child.anchoredPosition;
    const Vec2 pivotToCenter = (anchor::kCenter - child.pivot) * placed.size;
    // The first leg turns with the parent only, the second with the child as well, which makes the
    // child rotate about its pivot.
    placed.center =
        center + Rotated(centerToPivot * scale, rotation) + Rotated(pivotToCenter * placed.scale, placed.rotation);
    return placed;
}

}  // namespace engine
