#pragma once

#include "engine/scene/SceneObject.h"

/// Gives an object this size, however it is anchored.
inline void Resize(engine::SceneObject& object, engine::Vec2 size) {
    const engine::Vec2 betweenAnchors = object.Size() - object.rect.sizeDelta;
    object.rect.sizeDelta = size - betweenAnchors;
}
