/*
 * Keeps two separate tables of atlases: one by name, filled by registration, and one by tag,
 * filled by the providers' answers.
 */
#include "engine/graphics/SpriteAtlas.h"

namespace engine {
namespace {

using Atlases = std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>>;

Static<Atlases> byName;
Static<Atlases> byTag;

template <class Map>
typename Map::mapped_type FindOrEmpty(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    // A miss gives a null atlas or an empty sprite, depending on the map.
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Request(const std::string& tag) {
    if (!FindOrEmpty(*byTag, tag)) {
        // Until a tag has an atlas, each request asks again. The answer may come later, so the
        // callback keeps its own copy of the tag.
        OnAtlasRequested->Raise(tag,
                                [tag](std::shared_ptr<const SpriteAtlas> atlas) { (*byTag)[tag] = std::move(atlas); });
    }
    // Looks again, since a provider may have answered during the call above.
    return FindOrEmpty(*byTag, tag);
}

void SpriteAtlas::Register(std::string name, Sprites sprites) {
    (*byName)[name] = std::make_shared<const SpriteAtlas>(name, std::move(sprites));
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
    return FindOrEmpty(*byName, name);
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    return FindOrEmpty(sprites_, name);
}

}  // namespace engine
