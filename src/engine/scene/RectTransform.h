#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Where an object sits in its parent, in canvas units.
///
/// The anchors mark out a box in the parent, as fractions of its size from the lower left. The object is as large as
/// that box plus `sizeDelta`, and its pivot lies `anchoredPosition` away from the same point of the box.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    /// About the pivot; the children follow.
    Vec2 scale{1, 1};
    /// Degrees anticlockwise about the pivot; the children follow.
    float rotation = 0;

    constexpr Vec2 SizeIn(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }
};

/// The nine usual points of a rectangle.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// A box of `size` whose own `point` lies `offset` away from the same point of its parent.
constexpr RectTransform Pinned(Vec2 point, Vec2 size, Vec2 offset = {}) {
    return {point, point, point, offset, size};
}

/// A box of `size` whose centre lies `offset` away from its parent's.
constexpr RectTransform Centered(Vec2 size, Vec2 offset = {}) {
    return Pinned(anchor::kCenter, size, offset);
}

/// The part of the parent between two of its points, less the insets.
constexpr RectTransform Between(Vec2 lowerLeft, Vec2 upperRight, Insets in = {}) {
    return {lowerLeft,
            upperRight,
            anchor::kCenter,
            {(in.left - in.right) / 2, (in.bottom - in.top) / 2},
            {-in.left - in.right, -in.top - in.bottom}};
}

/// All of the parent, less the insets.
constexpr RectTransform Stretched(Insets insets = {}) {
    return Between(anchor::kBottomLeft, anchor::kTopRight, insets);
}

/// A strip as wide as the parent, along its top, middle or bottom and `offset` up from there.
constexpr RectTransform Across(Vec2 point, float height, float offset = 0) {
    return {{0, point.y}, {1, point.y}, {0.5f, point.y}, {0, offset}, {0, height}};
}

/// Where an object ends up on the screen, whose pixels are counted from the lower left.
struct Placement {
    /// In pixels.
    Vec2 center;
    /// In canvas units.
    Vec2 size;
    /// Pixels to a unit.
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;

    Placement OfChild(const RectTransform& child) const;
    /// In pixels, as if it were not rotated.
    constexpr Rect Bounds() const { return Rect::Around(center, size * scale); }
};

}  // namespace engine
