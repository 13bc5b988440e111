#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/raster/RasterSlot.h"

namespace engine {

/// Shows a sprite stretched over its object's rectangle, or without one a plain fill of its colour.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// How much of the picture shows, from its left edge.
    float fillAmount = 1;

    explicit Image(Sprite shown = {}, Color tint = kWhite) : sprite(std::move(shown)) { color = tint; }

    void Draw(Renderer& renderer, const Placement& placement) override;

private:
    RasterSlot slot_;
};

}  // namespace engine
