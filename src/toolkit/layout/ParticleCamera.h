#pragma once

#include <memory>

#include "engine/graphics/Camera.h"

/// Gives the camera on its object a target of half the screen's size, renders into it once and deactivates the object.
class ParticleCamera : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    engine::Routine RenderParticles(engine::Camera* camera);

    std::shared_ptr<engine::RenderTarget> renderTexture_;
    bool hasRendered_ = false;
};
