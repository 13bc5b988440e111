#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Raster;
struct SpriteLayer;
class SpriteSource;

/// A colour of an SVG as it is written there, and the one to use instead.
struct ColorSwap {
    Color from;
    Color to;
};

/// A picture that has no resolution yet: it is rasterised at the size at which it is shown. Sprites are immutable,
/// cheap to make and to copy, and equal when they were made the same way, in which case they share their rasters.
class Sprite {
public:
    /// Draws nothing.
    Sprite() = default;

    /// assets/art/<name>.svg, one of whose units is one canvas unit. Throws when there is no such file.
    static Sprite Load(std::string_view name, const std::vector<ColorSwap>& swaps = {});
    static Sprite FromSvg(std::string markup);
    /// Layers drawn in order on a sheet of `size` units.
    static Sprite Compose(Vec2 size, std::vector<SpriteLayer> layers);

    /// The same picture as a stretchable frame: the border keeps its size in units, and the middle takes the rest.
    Sprite Sliced(Insets border) const;

    /// In canvas units.
    Vec2 Size() const;
    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite& other) const { return Key() == other.Key(); }

    /// A digest of how it was made.
    std::uint64_t Key() const;
    /// The pixels of a sprite that is not empty, over `size` units at `scale` pixels to the unit.
    std::shared_ptr<const Raster> Rasterize(Vec2 size, Vec2 scale) const;
    /// Whether it looks the same over any number of units that come to the same pixels.
    bool StretchesEvenly() const;

private:
    explicit Sprite(std::shared_ptr<const SpriteSource> source) : source_(std::move(source)) {}

    std::shared_ptr<const SpriteSource> source_;
};

}  // namespace engine
