#pragma once

#include <vector>

#include "toolkit/pools/ObjectPool.h"

/// A template, and its weight in a draw.
struct SceneObjectPoolPropability {
    engine::Prefab sceneObject;
    int propabilityRatio = 0;
};

/// A pool of copies of several templates, drawn by weight. A kind's id is its place in `objectsToPool`, from 1.
class SceneObjectMultiPool : public ObjectPool {
public:
    static constexpr int kAnyKind = 0;
    static constexpr int kNoKind = -1;

    std::vector<SceneObjectPoolPropability> objectsToPool;

    /// The first free copy of that kind, or of any kind that has a weight; or null.
    engine::SceneObject* GetPooledObject(int id = kAnyKind);

    /// Throws unless some weight is positive.
    const engine::Prefab& SelectTemplate() const;
    /// The first kind whose template has the object's name.
    int GetObjectID(const engine::SceneObject& object) const;
    /// Throws for an id of no kind.
    int GetProbabilityNumber(int id) const { return Kind(id).propabilityRatio; }

private:
    struct Pooled {
        int id;
        engine::Ref<engine::SceneObject> object;
    };

    void OnCreate() override;
    const SceneObjectPoolPropability& Kind(int id) const { return objectsToPool.at(id - 1); }
    engine::SceneObject& AddCopy(const engine::Prefab& prefab);

    std::vector<Pooled> pooledObjects_;
};
