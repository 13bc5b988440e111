#pragma once

#include "engine/scene/SceneObject.h"

/// Makes inactive copies ahead of need. A copy is taken while it is active, and free again once it is not.
class ObjectPool : public engine::Component {
public:
    /// How many copies there are; set at first, and counted up as the pool grows.
    int amount = 0;
    /// Whether a request that finds no free copy makes a new one, which it leaves active.
    bool willGrow = false;
    /// The parent of the copies; without one they stand at the top of the scene.
    engine::SceneObject* holderObject = nullptr;

protected:
    static bool IsFree(const engine::Ref<engine::SceneObject>& copy) { return copy && !copy->IsActiveInHierarchy(); }

    engine::SceneObject& Copy(const engine::Prefab& prefab) const;
};
