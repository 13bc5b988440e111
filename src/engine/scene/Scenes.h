#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {

/// The scenes of the build, and the objects of the one that is loaded.
class Scenes {
public:
    /// `build` is given the scene's empty root at every load.
    static void Register(std::string name, Builder build);
    /// Replaces the active scene at the end of the frame. Throws for a name that was not registered.
    static void Load(std::string_view name);
    static const std::string& ActiveName();

    /// The parent of the active scene's top-level objects.
    static SceneObject& Root();

    /// The first active object, of the scene or kept across loads, that passes the test; or null.
    static SceneObject* FindIf(const std::function<bool(SceneObject&)>& test);
    static SceneObject* Find(std::string_view name);
    template <class T>
    static T* FindComponent() {
        SceneObject* object = FindIf([](SceneObject& candidate) { return candidate.Get<T>() != nullptr; });
        return object ? object->Get<T>() : nullptr;
    }
};

}  // namespace engine
