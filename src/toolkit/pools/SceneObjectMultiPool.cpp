/*
 * Fills the pool at creation with inactive copies of templates drawn at random by weight, then
 * hands out the first match that is inactive. A copy takes its template's name, since its id is
 * found by that name. Two templates of one name therefore share the id of the earlier.
 */
#include "toolkit/pools/SceneObjectMultiPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"

engine::SceneObject* SceneObjectMultiPool::GetPooledObject(int id) {
    for (const Pooled& copy : pooledObjects_) {
        const bool wanted = id == kAnyKind ? GetProbabilityNumber(copy.id) != 0 : copy.id == id;
        if (wanted && IsFree(copy.object)) return copy.object.Get();
    }
    if (!willGrow) return nullptr;
    engine::SceneObject& copy = AddCopy(id == kAnyKind ? SelectTemplate() : Kind(id).sceneObject);
    // Counted after the copy is made, as an unknown id or a draw without weights throws first.
    ++amount;
    return &copy;
}

const engine::Prefab& SceneObjectMultiPool::SelectTemplate() const {
    std::vector<int> propabilityNumbers;
    // Weights 2, 0 and 3 give the lots 1 1 3 3 3; a negative weight adds none.
    for (int id = 1; id <= std::ssize(objectsToPool); ++id) {
        propabilityNumbers.insert(propabilityNumbers.end(), std::max(GetProbabilityNumber(id), 0), id);
    }
    const int lots = static_cast<int>(propabilityNumbers.size());
    if (lots == 0) throw std::logic_error("The pool " + Object().name + " has no template with a positive weight");
    return Kind(propabilityNumbers[engine::Random::Range(0, lots)]).sceneObject;
}

int SceneObjectMultiPool::GetObjectID(const engine::SceneObject& object) const {
    for (int id = 1; id <= std::ssize(objectsToPool); ++id) {
        if (Kind(id).sceneObject.name == object.name) return id;
    }
    return kNoKind;
}

void SceneObjectMultiPool::OnCreate() {
    for (int made = 0; made < amount; ++made) AddCopy(SelectTemplate()).SetActive(false);
}

engine::SceneObject& SceneObjectMultiPool::AddCopy(const engine::Prefab& prefab) {
    engine::SceneObject& copy = Copy(prefab);
    copy.name = prefab.name;
    pooledObjects_.push_back({GetObjectID(copy), &copy});
    return copy;
}
