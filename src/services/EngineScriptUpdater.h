#pragma once

#include "engine/scene/SceneObject.h"

/// Lends the frame's update to whatever is not a component, for the whole run.
class EngineScriptUpdater : public engine::Component {
public:
    using UpdateEvent = engine::Event<>;

    static inline engine::Static<UpdateEvent> OnUpdate;

private:
    void OnStart() override { Object().KeepAcrossLoads(); }
    void Update() override { OnUpdate->Raise(); }
};
