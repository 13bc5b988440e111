/*
 * Drives a component through creation, enabling, disabling and retirement, and owns the routines
 * and timed calls it starts. RefreshEnabled is where the wanted state, made of the component's own
 * switch and its object's activity, is compared with the current one and turned into callbacks.
 * Routines and timed calls are kept in separate lists, because only the former stop when the
 * object goes inactive.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void StopAll(std::vector<RoutineHandle>& handles) {
    // Empties the list before stopping anything, so a routine started meanwhile joins the fresh
    // list and not the one being walked.
    for (const RoutineHandle& handle : std::exchange(handles, {})) handle.Stop();
}

Routine CallOnce(float delay, Callback<> call) {
    co_await Seconds(delay);
    call();
}

Routine CallRepeatedly(float delay, float interval, Callback<> call) {
    co_await Seconds(delay);
    while (call) {
        Guarded(call);
        co_await Seconds(interval);
    }
}

}  // namespace

Component::~Component() {
    StopAllRoutines();
    CancelInvokes();
}

void Component::SetEnabled(bool enabled) {
    switchedOn_ = enabled;
    RefreshEnabled();
}

void Component::Remove() {
    World::Get().RemoveLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on {}, which is inactive", object_->name);
        return {};
    }
    return World::Get().Start(std::move(routine), routines_);
}

void Component::StopAllRoutines() {
    StopAll(routines_);
}

RoutineHandle Component::Invoke(float delay, Callback<> call) {
    return World::Get().Start(CallOnce(delay, std::move(call)), invokes_);
}

RoutineHandle Component::InvokeRepeating(float delay, float interval, Callback<> call) {
    return World::Get().Start(CallRepeatedly(delay, interval, std::move(call)), invokes_);
}

void Component::CancelInvokes() {
    StopAll(invokes_);
}

void Component::Create() {
    if (std::exchange(created_, true)) return;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshEnabled() {
    if (!object_->IsActiveInHierarchy()) StopAllRoutines();

    const bool due = created_ && switchedOn_ && object_->IsActiveInHierarchy();
    // Blocks only enabling on an object about to be destroyed; disabling must still get through.
    if (due == enabled_ || (due && object_->IsDestroyPending())) return;
    // Set before the callbacks, so a nested call that wants the same state returns early.
    enabled_ = due;
    if (due) {
        World::Get().OnEnabled(*this);
        Guarded([this] { OnEnable(); });
    } else {
        whileEnabled_.Disown();
        Guarded([this] { OnDisable(); });
    }
}

// Disables before destroying, so OnDisable precedes OnDestroy. Clearing created_ limits OnDestroy
// to components that had been created, and keeps later refreshes from enabling this one again.
void Component::Retire() {
    SetEnabled(false);
    if (std::exchange(created_, false)) Guarded([this] { OnDestroy(); });
    Disown();
}

}  // namespace engine
