#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Renderer;

/// A component that draws something in its object's rectangle.
class Graphic : public Component {
public:
    /// Multiplies whatever is drawn.
    Color color;

    virtual void Draw(Renderer& renderer, const Placement& placement) = 0;
};

}  // namespace engine
