#pragma once

#include "engine/scene/SceneObject.h"

/// Makes the deal button glow once it has been waiting for a press.
class UIDealButton : public engine::Component {
public:
    engine::SceneObject* glow = nullptr;

private:
    static constexpr float kSecondsBeforeGlow = 1.5f;

    void OnEnable() override {
        glow->SetActive(false);
        StartRoutine(GlowAfter(kSecondsBeforeGlow));
    }
    engine::Routine GlowAfter(float seconds) {
        co_await engine::Seconds(seconds);
        glow->SetActive(true);
    }
};
