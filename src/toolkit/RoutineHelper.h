#pragma once

#include "engine/scene/SceneObject.h"

/// Hosts the routines that must outlive the screen that started them. Its object is made on first use, and kept for
/// the rest of the run.
class RoutineHelper : public engine::Component {
public:
    static inline engine::Static<engine::Ref<RoutineHelper>> instance;

    static engine::RoutineHandle StartGlobalRoutine(engine::Routine routine);
    static void StopGlobalRoutine(const engine::RoutineHandle& routine) { routine.Stop(); }

private:
    void OnCreate() override;
};
