#pragma once

#include <memory>

#include "engine/graphics/RenderTarget.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Draws the objects under its own, which stand on no canvas, into a render target.
class Camera : public Component {
public:
    /// The world is flat: a camera that is not orthographic sees the same.
    bool orthographic = true;
    /// Half the height of what it sees, in units.
    float orthographicSize = 5;
    Color backgroundColor = kClear;
    std::shared_ptr<RenderTarget> targetTexture;

    /// Replaces the picture in its target or, without one, in the active target.
    void Render();
};

}  // namespace engine
