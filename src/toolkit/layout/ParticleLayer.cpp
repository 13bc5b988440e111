#include "toolkit/layout/ParticleLayer.h"

#include "engine/core/Log.h"

void ParticleLayer::OnCreate() {
    if (!_particleCamera) engine::Log::Error("Particle camera on {0} is null", Object().name);
    particleImage_ = &Object().Require<engine::RawImage>();
    particleImage_->SetEnabled(true);
}

void ParticleLayer::LateUpdate() {
    if (_particleCamera && particleImage_) particleImage_->texture = _particleCamera->targetTexture;
}
