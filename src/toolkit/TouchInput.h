#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

struct TouchInputEvent {
    /// In screen pixels.
    engine::Vec2 touchPosition;
    engine::TouchPhase touchPhase;
};

/// Reports the finger in every frame in which there is one: a phone's touch, or on a Mac the pressed mouse.
class TouchInput : public engine::Component {
public:
    static inline engine::Static<engine::Event<const TouchInputEvent&>> OnTouch;

private:
    void Update() override;
    void FollowMouse(const engine::PointerState& mouse);

    bool mouseIsDown_ = false;
    engine::Vec2 lastMousePosition_;
};
