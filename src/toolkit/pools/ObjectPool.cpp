/*
 * Instantiates a prefab under the holder object, or else the root.
 */
#include "toolkit/pools/ObjectPool.h"

#include "engine/scene/Scenes.h"

engine::SceneObject& ObjectPool::Copy(const engine::Prefab& prefab) const {
    return (holderObject ? *holderObject : engine::Scenes::Root()).Instantiate(prefab);
}
