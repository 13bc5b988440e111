#pragma once

#include "engine/scene/SceneObject.h"

/// Spins its own object clockwise.
class RotationAnimation : public engine::Component {
public:
    /// Degrees a second.
    float speed = 500;

private:
    void Update() override;
};
