#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Texture;
}

/// Measures a texture, for cutting a sprite from it.
class Texture2DExtension {
public:
    /// All of the texture, in its pixels.
    static engine::Rect GetRect(const engine::Texture& texture);
};
