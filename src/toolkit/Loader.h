#pragma once

#include "engine/scene/SceneObject.h"

/// Spins `gfx` clockwise at a steady speed.
class Loader : public engine::Component {
public:
    engine::SceneObject* gfx = nullptr;

private:
    void Update() override;
};

/// Spins `gfx` clockwise by a fixed step each frame, however long that is.
class Loader2 : public engine::Component {
public:
    engine::SceneObject* gfx = nullptr;

private:
    void Update() override;
};
