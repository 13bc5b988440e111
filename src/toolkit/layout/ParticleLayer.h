#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/RawImage.h"

/// Shows a particle camera's picture on the raw image of its object.
class ParticleLayer : public engine::Component {
public:
    engine::Ref<engine::Camera> _particleCamera;

private:
    void OnCreate() override;
    void LateUpdate() override;

    engine::RawImage* particleImage_ = nullptr;
};
