/*
 * Finds the parts of the screen that differ from the previous call. Each tile gets a key folded
 * from the quads whose clip boxes touch it, and tiles whose keys have changed are returned, joined
 * into strips along a row. The keys are kept for the next call, so calls must follow the frames of
 * one screen.
 */
#include "engine/graphics/Damage.h"

namespace engine {
namespace {

constexpr int kTileSide = 48;

int TilesOver(int pixels) {
    // Rounds up, so 100 pixels take 3 tiles.
    return (pixels + kTileSide - 1) / kTileSide;
}

ContentKey KeyOfQuad(const Quad& quad) {
    return KeyOf(quad.raster ? quad.raster->Serial() : 0, quad.columns, quad.rows, quad.corner, quad.across, quad.up,
                 quad.tint, quad.clip.left, quad.clip.bottom, quad.clip.right, quad.clip.top);
}

}  // namespace

std::vector<PixelBox> Damage::Find(const std::vector<Quad>& quads, int width, int height) {
    const PixelBox screen{0, 0, width, height};
    const int columns = TilesOver(width);
    std::vector<ContentKey> tiles(static_cast<std::size_t>(columns) * TilesOver(height));
    for (const Quad& quad : quads) {
        const PixelBox box = quad.clip.Within(screen);
        const ContentKey key = KeyOfQuad(quad);
        for (int y = box.bottom / kTileSide; y < TilesOver(box.top); ++y) {
            for (int x = box.left / kTileSide; x < TilesOver(box.right); ++x) {
                tiles[y * columns + x] = KeyOf(tiles[y * columns + x], key);
            }
        }
    }

    std::vector<PixelBox> strips;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        // The size is compared first: after a resize the old keys fit another grid, and every tile
        // counts as changed.
        if (screen == screen_ && tiles[i] == tiles_[i]) continue;
        const int left = i % columns * kTileSide;
        const int bottom = i / columns * kTileSide;
        const PixelBox tile = screen.Within({left, bottom, left + kTileSide, bottom + kTileSide});
        // Without the test of the row, a tile ending at 48 would join one that starts at 48 a row
        // higher.
        if (!strips.empty() && strips.back().bottom == bottom && strips.back().right == left) {
            strips.back().right = tile.right;
        } else {
            strips.push_back(tile);
        }
    }
    screen_ = screen;
    tiles_ = std::move(tiles);
    return strips;
}

}  // namespace engine
