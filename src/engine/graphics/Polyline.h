#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/TextStyle.h"

namespace engine {

class Raster;

/// A smooth line through some points, in its colour, with round joins and ends.
class Polyline : public Graphic {
public:
    /// In units, from the centre of its object's rectangle.
    std::vector<Vec2> points;
    float width;
    /// A rim on both sides of the line.
    TextStyle::Outline outline;

    explicit Polyline(std::vector<Vec2> through = {}, float lineWidth = 8, Color tint = kWhite)
        : points(std::move(through)), width(lineWidth) {
        color = tint;
    }

    void Draw(Renderer& renderer, const Placement& placement) override;

private:
    /// Only the small squares that the line passes through have pixels.
    std::vector<std::shared_ptr<const Raster>> tiles_;
    std::uint64_t tilesKey_ = 0;
};

}  // namespace engine
