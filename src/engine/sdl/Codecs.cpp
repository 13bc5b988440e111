/*
 * Reads SVG markup into a bitmap and writes a bitmap out as a PNG file, through SDL surfaces.
 * Surfaces store their top row first and bitmaps their bottom row, so both ways go through
 * `RowFromBottom`. Markup that cannot be decoded gives an empty result, while a failed write
 * throws.
 */
#include "engine/graphics/raster/Codecs.h"

#include <limits>

#include <SDL_image.h>

#include "engine/sdl/Sdl.h"

namespace engine {

std::optional<Bitmap> DecodeSvg(std::string_view markup) {
    // SDL takes the length as an int, so longer markup is refused before the cast.
    if (markup.empty() || markup.size() > std::numeric_limits<int>::max()) return std::nullopt;
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(markup.data(), static_cast<int>(markup.size())));
    SurfacePointer surface(IMG_LoadSVG_RW(stream.get()));
    if (!surface || std::max(surface->w, surface->h) > Bitmap::kMaxSide) return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        if (!surface) return std::nullopt;
    }

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const Uint32* row = RowFromBottom(*surface, y);
        std::transform(row, row + bitmap.Width(), bitmap.Row(y), [](Uint32 abgr) {
            // Swaps red and blue and leaves green: the colour bits 0x112233 become 0x332211.
            const Pixel opaque = kOpaqueBlack | (abgr & 0xff) << 16 | (abgr & 0xff00) | (abgr >> 16 & 0xff);
            return abgr >= kOpaqueBlack ? opaque : Faded(opaque, AlphaOf(abgr));
        });
    }
    return bitmap;
}

void WritePng(const Bitmap& picture, const std::filesystem::path& file) {
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_ARGB8888));
    // Without a surface the loop is skipped, and the check below reports the failure.
    for (int y = 0; surface && y < picture.Height(); ++y) {
        std::copy_n(picture.Row(y), picture.Width(), RowFromBottom(*surface, y));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw SdlError("Cannot write " + file.string());
}

}  // namespace engine
