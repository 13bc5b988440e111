/*
 * Makes the starting copies inactive at creation, then lends the first inactive one. A caller
 * frees a copy by deactivating it, with no call back.
 */
#include "toolkit/pools/SceneObjectPool.h"

engine::SceneObject* SceneObjectPool::GetPooledObject() {
    for (const auto& copy : pooledObjects_) {
        if (IsFree(copy)) return copy.Get();
    }
    if (!willGrow) return nullptr;
    ++amount;
    return &AddCopy();
}

void SceneObjectPool::OnCreate() {
    for (int made = 0; made < amount; ++made) AddCopy().SetActive(false);
}

engine::SceneObject& SceneObjectPool::AddCopy() {
    return *pooledObjects_.emplace_back(&Copy(pooledObject));
}
