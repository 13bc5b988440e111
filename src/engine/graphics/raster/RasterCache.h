#pragma once

#include "engine/core/Static.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/raster/LruCache.h"
#include "engine/graphics/raster/Raster.h"

namespace engine {

/// The bytes of that many screens of pixels: what a scene needs grows with the screen that shows it.
inline std::size_t ScreensOfBytes(float screens) {
    constexpr float kLeastArea = 1600 * 900;
    return static_cast<std::size_t>(screens * std::max(Screen::size->x * Screen::size->y, kLeastArea)) * sizeof(Pixel);
}

/// The rasters that were drawn lately. Texts have a cache of their own, or a running counter would push the cards out.
class RasterCache {
public:
    static Static<RasterCache> sprites;
    static Static<RasterCache> texts;

    explicit RasterCache(float screens = 1) : screens_(screens) {}

    template <class Make>
    RasterPtr Get(ContentKey key, Make&& make) {
        return rasters_.Get(key, Budget(), make);
    }

    std::size_t Bytes() const { return rasters_.Bytes(); }
    std::size_t Budget() const { return ScreensOfBytes(screens_); }

private:
    float screens_;
    LruCache<Raster> rasters_;
};

inline Static<RasterCache> RasterCache::sprites{RasterCache(5)};
inline Static<RasterCache> RasterCache::texts{RasterCache(0.75f)};

}  // namespace engine
