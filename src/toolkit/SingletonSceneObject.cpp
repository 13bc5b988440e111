#include "toolkit/SingletonSceneObject.h"

#include "engine/scene/Scenes.h"

void SingletonSceneObject::OnStart() {
    // A namesake that is on its way out does not count, or two in one scene would both go.
    const auto isNamesake = [this](engine::SceneObject& other) {
        return &other != &Object() && other.name == Object().name && !other.IsDestroyPending();
    };
    if (engine::Scenes::FindIf(isNamesake)) {
        Object().Destroy();
    } else {
        Object().KeepAcrossLoads();
    }
}
