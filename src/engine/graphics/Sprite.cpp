/*
 * Makes sprites from SVG art, from layers or from other sprites, and rasterises them on demand. A
 * sprite only holds a source, whose key identifies the picture; together with the size in pixels
 * that key finds the raster in a shared cache.
 */
#include "engine/graphics/Sprite.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteSource.h"
#include "engine/graphics/raster/RasterCache.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

// Parses each file once and keeps it by name. A failure leaves nothing behind, so the next call
// tries again.
std::shared_ptr<const Svg> LoadArt(std::string_view name) {
    static Static<std::map<std::string, std::shared_ptr<const Svg>, std::less<>>> loaded;
    if (const auto found = loaded->find(name); found != loaded->end()) return found->second;

    const std::string file = fmt::format("art/{}.svg", name);
    std::string markup = Assets::Read(file);
    try {
        return loaded->emplace(name, std::make_shared<const Svg>(std::move(markup))).first->second;
    } catch (const std::runtime_error& error) {
        // The parser sees only markup, so the file's name is added here.
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace

Sprite Sprite::Load(std::string_view name, const std::vector<ColorSwap>& swaps) {
    return Sprite(std::make_shared<SvgSource>(LoadArt(name), swaps));
}

Sprite Sprite::FromSvg(std::string markup) {
    return Sprite(std::make_shared<SvgSource>(std::make_shared<Svg>(std::move(markup)), std::vector<ColorSwap>{}));
}

Sprite Sprite::Compose(Vec2 size, std::vector<SpriteLayer> layers) {
    return Sprite(std::make_shared<ComposedSource>(size, std::move(layers)));
}

Sprite Sprite::Sliced(Insets border) const {
    return source_ ? Sprite(std::make_shared<SlicedSource>(*this, border)) : Sprite();
}

Vec2 Sprite::Size() const {
    return source_ ? source_->size : Vec2{};
}

ContentKey Sprite::Key() const {
    // All empty sprites share the key 0, and so compare equal.
    return source_ ? source_->key : 0;
}

bool Sprite::StretchesEvenly() const {
    return !source_ || source_->StretchesEvenly();
}

RasterPtr Sprite::Rasterize(Vec2 size, Vec2 scale) const {
    const PixelBox extent = PixelExtent(size, scale);
    // 100 units at scale 2 and 200 units at scale 1 both come to 200 pixels and share a raster. A
    // picture that doesn't stretch evenly looks different in the two cases, so its size in units
    // joins the key.
    const ContentKey key = KeyOf(Key(), extent.Width(), extent.Height(), StretchesEvenly() ? Vec2{} : size);
    return RasterCache::sprites->Get(
        key, [&] { return Raster::Order(extent, CenteredOrigin(extent), source_->Plan(extent, Abs(size))); });
}

}  // namespace engine
