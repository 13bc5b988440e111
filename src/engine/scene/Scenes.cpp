/*
 * Gives game code static access to the one World, where scenes are registered, requested and held.
 * Lookups go depth first, a parent before its children, and try the objects kept across loads
 * before those of the scene.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

SceneObject* FindUnder(const SceneObject& parent, const std::function<bool(SceneObject&)>& test) {
    for (const auto& child : parent.Children()) {
        // Passing over an inactive object passes over its whole subtree, so an active child of a
        // switched-off parent is not found.
        if (!child->IsActive()) continue;
        if (test(*child)) return child.get();
        if (SceneObject* found = FindUnder(*child, test)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Register(std::string name, Builder build) {
    World::Get().RegisterScene(std::move(name), std::move(build));
}

void Scenes::Load(std::string_view name) {
    World::Get().RequestScene(name);
}

const std::string& Scenes::ActiveName() {
    return Root().name;
}

SceneObject& Scenes::Root() {
    return World::Get().SceneRoot();
}

SceneObject* Scenes::FindIf(const std::function<bool(SceneObject&)>& test) {
    SceneObject* kept = FindUnder(World::Get().KeptRoot(), test);
    return kept ? kept : FindUnder(Root(), test);
}

SceneObject* Scenes::Find(std::string_view name) {
    return FindIf([name](const SceneObject& object) { return object.name == name; });
}

}  // namespace engine
