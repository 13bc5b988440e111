#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/graphics/raster/ContentKey.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Raster;

/// Remembers what a graphic drew last, so that while its size on screen changes from frame to frame it stretches one
/// raster instead of making one for each frame. Once the size rests, it is sharp again.
class RasterSlot {
public:
    struct Choice {
        std::shared_ptr<const Raster> raster;
        Vec2 stretch{1, 1};
    };

    /// `rasterize` makes the content for `placement.size` at a given number of pixels to the unit.
    template <class Rasterize>
    Choice Choose(const SceneObject& object, ContentKey content, const Placement& placement, Rasterize&& rasterize) {
        std::shared_ptr<const Raster> raster = held_.lock();
        if (const auto scale = ScaleToRasterize(object, content, placement, raster != nullptr)) {
            held_ = raster = rasterize(*scale);
            content_ = content;
            heldExtent_ = placement.size * *scale;
        }
        return {std::move(raster), {extent_.x / heldExtent_.x, extent_.y / heldExtent_.y}};
    }

private:
    /// Nothing when the held raster will do.
    std::optional<Vec2> ScaleToRasterize(const SceneObject& object, ContentKey content, const Placement& placement,
                                         bool holds);

    std::weak_ptr<const Raster> held_;
    ContentKey content_ = 0;
    Vec2 heldExtent_;
    Vec2 extent_;
    std::optional<std::int64_t> frame_;
};

}  // namespace engine
