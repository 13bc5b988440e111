#pragma once

#include <string>
#include <utility>

#include "engine/scene/Scenes.h"

/// Makes a new object that outlives scene loads, and returns its one component.
template <class T, class... Args>
T& AddKeptObject(std::string name, Args&&... args) {
    engine::SceneObject& object = engine::Scenes::Root().Instantiate(
        {std::move(name), [&](engine::SceneObject& built) { built.Add<T>(std::forward<Args>(args)...); }});
    object.KeepAcrossLoads();
    return object.Require<T>();
}
