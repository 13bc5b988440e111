#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// A named set of sprites. An atlas is bound late: the game asks for a tag, and a provider decides which atlas that is.
class SpriteAtlas {
public:
    using Sprites = std::map<std::string, Sprite, std::less<>>;
    /// A provider's answer, given at once or later.
    using Binder = std::function<void(std::shared_ptr<const SpriteAtlas>)>;

    /// Raised with a requested tag to which no atlas is bound yet.
    static inline Static<Event<const std::string&, const Binder&>> OnAtlasRequested;

    /// The atlas that is bound to the tag, asking the providers if need be; null until one has answered.
    static std::shared_ptr<const SpriteAtlas> Request(const std::string& tag);

    /// Adds an atlas to those of the build.
    static void Register(std::string name, Sprites sprites);
    /// The build's atlas of that name, or null.
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view name);

    SpriteAtlas(std::string name, Sprites sprites) : name_(std::move(name)), sprites_(std::move(sprites)) {}

    const std::string& Name() const { return name_; }
    /// Empty for an unknown name.
    Sprite GetSprite(std::string_view name) const;

private:
    std::string name_;
    Sprites sprites_;
};

}  // namespace engine
