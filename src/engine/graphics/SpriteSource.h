#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/SpriteLayer.h"
#include "engine/graphics/raster/Raster.h"
#include "engine/graphics/raster/Svg.h"

namespace engine {

/// What a sprite is made of: one subclass for each way of making one.
class SpriteSource {
public:
    /// In canvas units.
    const Vec2 size;
    const ContentKey key;

    virtual ~SpriteSource() = default;

    /// Orders the pieces, and says how to paint the whole picture on `extent`, which stands for `shownSize` units.
    virtual Raster::Paint Plan(const PixelBox& extent, Vec2 shownSize) const = 0;
    virtual bool StretchesEvenly() const { return true; }

protected:
    SpriteSource(Vec2 naturalSize, ContentKey contentKey) : size(naturalSize), key(contentKey) {}
};

class SvgSource final : public SpriteSource {
public:
    SvgSource(std::shared_ptr<const Svg> svg, std::vector<ColorSwap> swaps);
    Raster::Paint Plan(const PixelBox& extent, Vec2 shownSize) const override;

private:
    std::shared_ptr<const Svg> svg_;
    std::vector<ColorSwap> swaps_;
};

class ComposedSource final : public SpriteSource {
public:
    ComposedSource(Vec2 sheetSize, std::vector<SpriteLayer> layers);
    Raster::Paint Plan(const PixelBox& extent, Vec2 shownSize) const override;

private:
    std::vector<SpriteLayer> layers_;
};

class SlicedSource final : public SpriteSource {
public:
    SlicedSource(Sprite whole, const Insets& border);
    Raster::Paint Plan(const PixelBox& extent, Vec2 shownSize) const override;
    bool StretchesEvenly() const override { return false; }

private:
    Sprite whole_;
    Insets border_;
};

}  // namespace engine
