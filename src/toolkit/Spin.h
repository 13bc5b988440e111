#pragma once

#include <cmath>

#include "engine/scene/SceneObject.h"

/// Turns an object further. Its angle stays within one turn, where a float is fine enough however long it spins.
inline void SpinClockwise(engine::SceneObject& object, float degrees) {
    constexpr float kFullTurn = 360;
    object.rect.rotation = std::fmod(object.rect.rotation - degrees, kFullTurn);
}
