#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/EngineEventExtension.h"

/// Relays the app's focus, pause and quit to listeners that are not components. Its object is made by the first add,
/// and kept for the rest of the run.
class BehaviourEvents : public engine::Component {
public:
    static inline engine::Static<engine::Ref<BehaviourEvents>> instance;

    EngineEventBool ApplicationFocusEvent;
    EngineEventBool ApplicationPauseEvent;
    engine::Event<> ApplicationQuitEvent;

    static void AddFocusListener(engine::Callback<bool> listener);
    static void AddPauseListener(engine::Callback<bool> listener);
    static void AddQuitListener(engine::Callback<> listener);

private:
    static BehaviourEvents& Relay();

    void OnApplicationFocus(bool hasFocus) override { ApplicationFocusEvent.Raise(hasFocus); }
    void OnApplicationPause(bool paused) override { ApplicationPauseEvent.Raise(paused); }
    void OnApplicationQuit() override { ApplicationQuitEvent.Raise(); }
};
