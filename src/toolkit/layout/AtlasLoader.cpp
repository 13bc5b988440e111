#include "toolkit/layout/AtlasLoader.h"

namespace {

constexpr std::string_view kHigh = "HD";
constexpr std::string_view kStandard = "SD";

}  // namespace

std::string_view AtlasLoader::qualityPrefix() {
    return *useHD ? kHigh : kStandard;
}

void AtlasLoader::OnCreate() {
    engine::SpriteAtlas::OnAtlasRequested->AddListener(this, &AtlasLoader::Provide);
}

void AtlasLoader::Provide(std::string tag, const engine::SpriteAtlas::Binder& bind) {
    const std::string_view unwanted = *useHD ? kStandard : kHigh;
    if (tag.starts_with(unwanted)) {
        for (std::size_t at = 0; at != tag.npos; at = tag.find(unwanted, at)) {
            tag.replace(at, unwanted.size(), qualityPrefix());
        }
    }
    bind(engine::SpriteAtlas::Load(tag));
}
