#include "toolkit/layout/ParticleCamera.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"

using engine::RenderTarget;

namespace {

constexpr int kDepthBits = 16;

}  // namespace

void ParticleCamera::OnCreate() {
    auto& camera = Object().Require<engine::Camera>();
    if (!camera.orthographic) engine::Log::Error("The particle camera must be orthographic in order to work.");

    const int halfHeight = engine::Screen::Height() / 2;
    renderTexture_ = std::make_shared<RenderTarget>(engine::Screen::Width() / 2, halfHeight, kDepthBits);
    camera.orthographicSize = static_cast<float>(halfHeight);
    camera.targetTexture = renderTexture_;
}

// The effects under the camera draw nothing until they are enabled, which they are just before it.
void ParticleCamera::OnEnable() {
    if (std::exchange(hasRendered_, true)) return;
    StartRoutine(RenderParticles(&Object().Require<engine::Camera>()));
    Object().SetActive(false);
}

engine::Routine ParticleCamera::RenderParticles(engine::Camera* camera) {
    while (true) {
        const auto previous = std::exchange(*RenderTarget::active, renderTexture_);
        camera->Render();
        RenderTarget::active = previous;
        co_await engine::EndOfFrame();
    }
}
