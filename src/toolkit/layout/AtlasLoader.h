#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/SpriteAtlas.h"
#include "engine/scene/Component.h"

/// Answers the engine's requests for sprite atlases with those of one definition, high or standard.
class AtlasLoader : public engine::Component {
public:
    static inline engine::Static<bool> useHD{true};

    /// "HD" or "SD".
    static std::string_view qualityPrefix();

private:
    void OnCreate() override;
    void Provide(std::string tag, const engine::SpriteAtlas::Binder& bind);
};
