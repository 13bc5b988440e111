#pragma once

#include <memory>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Shows a texture, as it is in each frame, stretched over its object's rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;

    void Draw(Renderer& renderer, const Placement& placement) override;
};

}  // namespace engine
