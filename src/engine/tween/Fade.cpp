/*
 * Reads one alpha but writes many: the getter samples the first graphic found, and the setter
 * clamps, which absorbs eases that overshoot.
 */
#include "engine/tween/Fade.h"

#include <algorithm>

#include "engine/graphics/Graphic.h"

namespace engine {

float GraphicsAlpha(SceneObject& object) {
    const auto graphics = object.GetAllInChildren<Graphic>();
    return graphics.empty() ? 1 : graphics.front()->color.a;
}

void SetGraphicsAlpha(SceneObject& object, float alpha) {
    for (Graphic* graphic : object.GetAllInChildren<Graphic>()) graphic->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace engine
