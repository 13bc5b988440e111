#include "engine/graphics/raster/RasterSlot.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/graphics/raster/Pixel.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Any more and the blur shows, even in motion.
constexpr float kMostStretch = 1.3f;

/// The canvas's scale, at which most animations come to rest, or as many doublings of it as `scale` needs.
float RoomyScale(const SceneObject& object, Vec2 scale) {
    const float largest = std::max(scale.x, scale.y);
    const Canvas* canvas = object.GetInParents<Canvas>();
    const float resting = canvas ? canvas->Object().OnScreen().scale.y : largest;
    return resting * std::exp2(std::max(0.0f, std::ceil(std::log2(largest / (resting * kMostStretch)))));
}

}  // namespace

std::optional<Vec2> RasterSlot::ScaleToRasterize(const SceneObject& object, ContentKey content,
                                                 const Placement& placement, bool holds) {
    const Vec2 scale = Abs(placement.scale);
    const Vec2 lastExtent = std::exchange(extent_, placement.size * scale);
    const bool drawnLastFrame = std::exchange(frame_, Time::FrameCount()) == Time::FrameCount() - 1;
    if (!drawnLastFrame || extent_ == lastExtent) return scale;

    const bool roomy = extent_.x <= heldExtent_.x * kMostStretch && extent_.y <= heldExtent_.y * kMostStretch;
    if (holds && content == content_ && roomy) return std::nullopt;
    const float roomyScale = RoomyScale(object, scale);
    return Vec2{roomyScale, roomyScale};
}

}  // namespace engine
