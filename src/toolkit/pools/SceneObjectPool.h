#pragma once

#include <vector>

#include "toolkit/pools/ObjectPool.h"

/// A pool of copies of one template.
class SceneObjectPool : public ObjectPool {
public:
    engine::Prefab pooledObject;

    /// The first free copy, or null.
    engine::SceneObject* GetPooledObject();

private:
    void OnCreate() override;
    engine::SceneObject& AddCopy();

    std::vector<engine::Ref<engine::SceneObject>> pooledObjects_;
};
