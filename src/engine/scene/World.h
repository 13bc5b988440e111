#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"

namespace engine {

/// Every object of a run, and the lists that say whose turn it is. The engine's own: game code sees `Scenes`.
class World {
public:
    static World& Get();

    World();

    SceneObject& SceneRoot() const { return *sceneRoot_; }
    SceneObject& KeptRoot() const { return *keptRoot_; }

    void RegisterScene(std::string name, Builder build);
    void RequestScene(std::string_view name);
    void OnEnabled(Component& component);
    /// Runs the routine's first step, after adding its handle to `handles`.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& handles);
    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(&object); }
    void RemoveLater(Component& component) { doomedComponents_.emplace_back(&component); }

    void Announce(Application::Change change);
    /// From the starts to the pending scene load. Returns whether there was one.
    bool RunFrame();
    void Quit();

private:
    /// A place in a queue, which a component loses when it is disabled.
    struct Turn {
        Component* component;
        Lifeline whileEnabled;
    };

    void RunStarts();
    static void RunUpdates(std::vector<Turn>& turns, void (Component::*update)(), bool Component::*wanted);
    void RunRoutines(Task::Phase phase);
    void RunRemovals();
    void LoadRequestedScene();
    void ForEachEnabled(const std::function<void(Component&)>& call);

    std::map<std::string, Builder, std::less<>> scenes_;
    std::optional<std::string> requestedScene_;
    std::unique_ptr<SceneObject> keptRoot_;
    std::unique_ptr<SceneObject> sceneRoot_;
    std::vector<Turn> starts_;
    std::vector<Turn> updates_;
    std::vector<Turn> lateUpdates_;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine
