#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// The alpha of the first graphic on or under `object`; 1 when there is none.
float GraphicsAlpha(SceneObject& object);

/// Gives every graphic on or under `object`, active or not, this alpha, and leaves it its colour.
void SetGraphicsAlpha(SceneObject& object, float alpha);

}  // namespace engine
