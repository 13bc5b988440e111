/*
 * Drives a run frame by frame: starts, updates, routines, late updates, removals and at last the
 * requested scene load. Enabling a component queues turns for it, and each turn carries a lifeline
 * that expires when the component is disabled, so a queue can hold a stale pointer as long as the
 * lifeline is tested first. Removals and loads wait for the end of the frame, when no update or
 * routine pass is walking the lists.
 */
#include "engine/scene/World.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Static<World> world;

std::unique_ptr<SceneObject> MakeRoot(std::string name = {}) {
    return std::make_unique<SceneObject>(std::move(name), nullptr);
}

}  // namespace

World& World::Get() {
    return *world;
}

World::World() : keptRoot_(MakeRoot()), sceneRoot_(MakeRoot()) {}

void World::RegisterScene(std::string name, Builder build) {
    scenes_[std::move(name)] = std::move(build);
}

void World::RequestScene(std::string_view name) {
    if (!scenes_.contains(name)) throw std::invalid_argument("There is no scene named " + std::string(name));
    requestedScene_ = name;
}

void World::OnEnabled(Component& component) {
    const Turn turn{&component, component.whileEnabled_.GetLifeline()};
    // A component that was disabled before its start came is still not started, so enabling it
    // again queues it again.
    if (!component.started_) starts_.push_back(turn);
    if (component.wantsUpdate_) updates_.push_back(turn);
    if (component.wantsLateUpdate_) lateUpdates_.push_back(turn);
}

RoutineHandle World::Start(Routine routine, std::vector<RoutineHandle>& handles) {
    // The shared pointer is copied, because the first step may start further routines and so move
    // the elements of `tasks_`.
    const auto task = tasks_.emplace_back(std::make_shared<Task>(std::move(routine)));
    std::erase_if(handles, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    handles.emplace_back(task);
    task->Step();
    return RoutineHandle(task);
}

void World::Announce(Application::Change change) {
    const bool isFocus = change.kind == Application::Change::Kind::Focus;
    const auto hear = isFocus ? &Component::OnApplicationFocus : &Component::OnApplicationPause;
    ForEachEnabled([&](Component& component) { (component.*hear)(change.value); });
}

bool World::RunFrame() {
    RunStarts();
    RunUpdates(updates_, &Component::Update, &Component::wantsUpdate_);
    RunRoutines(Task::Phase::AfterUpdates);
    // Starts run again after each step that may show something new, so that nothing is drawn before it has started.
    RunStarts();
    RunUpdates(lateUpdates_, &Component::LateUpdate, &Component::wantsLateUpdate_);
    RunRoutines(Task::Phase::EndOfFrame);
    RunRemovals();
    // Read before the load clears the request. A scene whose build fails still counts as a load.
    const bool loads = requestedScene_.has_value();
    LoadRequestedScene();
    RunStarts();
    return loads;
}

void World::Quit() {
    ForEachEnabled([](Component& component) { component.OnApplicationQuit(); });
    // Taking an object down may put up another, such as a host for routines.
    while (!sceneRoot_->children_.empty() || !keptRoot_->children_.empty()) {
        // New roots go in before the old ones are retired, so whatever is put up meanwhile lands
        // under them and the loop comes round for it.
        const auto scene = std::exchange(sceneRoot_, MakeRoot());
        scene->RetireComponents();
        std::exchange(keptRoot_, MakeRoot())->RetireComponents();
    }
}

void World::RunStarts() {
    while (!starts_.empty()) {
        // The batch is taken out of the queue first: a start that enables other components fills a
        // fresh list, which the outer loop then runs.
        for (const auto& [component, whileEnabled] : std::exchange(starts_, {})) {
            if (whileEnabled.expired() || component->Object().IsDestroyPending()) continue;
            // Set before the call, so a start that throws is not run a second time.
            component->started_ = true;
            Guarded([target = component] { target->OnStart(); });
        }
    }
}

void World::RunUpdates(std::vector<Turn>& turns, void (Component::*update)(), bool Component::*wanted) {
    // By index, as an update may add turns; those begin in the next frame.
    for (std::size_t i = 0, count = turns.size(); i < count; ++i) {
        Component* component = turns[i].component;
        if (!turns[i].whileEnabled.expired() && component->started_) Guarded([&] { (component->*update)(); });
    }
    // Turns are erased after the pass, which keeps the indices valid. The lifeline is tested
    // first, so that an expired turn's component is not read.
    std::erase_if(turns,
                  [wanted](const Turn& turn) { return turn.whileEnabled.expired() || !(turn.component->*wanted); });
}

void World::RunRoutines(Task::Phase phase) {
    // A routine started during this pass has already taken its first step in `Start`, and is first
    // polled in a later pass.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->Poll(phase);
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

void World::RunRemovals() {
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const Ref<Component>& doomed : std::exchange(doomedComponents_, {})) {
            // Null when the component has gone already, as when it was doomed twice in one batch.
            Component* component = doomed.Get();
            if (!component) continue;
            component->Retire();
            std::erase_if(component->Object().components_, [component](const auto& c) { return c.get() == component; });
        }
        for (const Ref<SceneObject>& doomed : std::exchange(doomedObjects_, {})) {
            if (!doomed) continue;
            doomed->RetireComponents();
            // The returned owner is dropped here, which deletes the object and all under it.
            doomed->Detach();
        }
    }
}

void World::LoadRequestedScene() {
    if (!requestedScene_) return;
    // The request is cleared before the build runs, so a scene that asks for another one while it
    // is built gets it at the end of the next frame.
    const std::string name = *std::exchange(requestedScene_, std::nullopt);

    std::exchange(sceneRoot_, MakeRoot(name))->RetireComponents();
    // Holds back the creating and enabling of components until `FinishBuilding`, when the builder
    // has set their references.
    sceneRoot_->underConstruction_ = true;
    try {
        scenes_.at(name)(*sceneRoot_);
    } catch (...) {
        // Half a scene would have references that were never set.
        ReportException();
        sceneRoot_ = MakeRoot(name);
        return;
    }
    sceneRoot_->FinishBuilding();
}

void World::ForEachEnabled(const std::function<void(Component&)>& call) {
    // Gathered before the first call, so that callbacks may add components without upsetting the
    // walk. `enabled_` is read just before each call, which leaves out those that an earlier
    // callback disabled.
    std::vector<Component*> components;
    for (SceneObject* root : {keptRoot_.get(), sceneRoot_.get()}) {
        root->ForEach([&components](SceneObject& object) {
            for (const auto& component : object.components_) components.push_back(component.get());
        });
    }
    for (Component* component : components) {
        if (component->enabled_) Guarded([&] { call(*component); });
    }
}

}  // namespace engine
