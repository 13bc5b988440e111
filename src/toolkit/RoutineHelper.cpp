#include "toolkit/RoutineHelper.h"

#include "toolkit/KeptObject.h"

engine::RoutineHandle RoutineHelper::StartGlobalRoutine(engine::Routine routine) {
    if (!*instance) instance = &AddKeptObject<RoutineHelper>("RoutineHelperHolder");
    return instance->StartRoutine(std::move(routine));
}

void RoutineHelper::OnCreate() {
    if (*instance) return;
    instance = this;
    Object().KeepAcrossLoads();
}
