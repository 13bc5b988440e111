#pragma once

#include "engine/scene/SceneObject.h"

namespace kit {

/// The game's name on its glinting plaque, 1400 by 620 times `scale`.
engine::SceneObject& Logo(engine::SceneObject& parent, engine::Vec2 position, float scale);

}  // namespace kit
