#pragma once

#include <memory>

#include "engine/core/Static.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A texture that a camera draws into.
class RenderTarget : public Texture {
public:
    /// What `ReadPixels` reads, and where a camera without a target of its own draws. Null stands for the screen.
    static inline Static<std::shared_ptr<RenderTarget>> active;

    /// An opaque copy of a region of the active target, black where the region lies outside it.
    static std::shared_ptr<Texture> ReadPixels(int x, int y, int width, int height);

    /// Drawing is flat, so the depth is only kept for whoever asks.
    RenderTarget(int width, int height, int depthBits = 0) : Texture(width, height), depthBits_(depthBits) {}

    int DepthBits() const { return depthBits_; }

private:
    friend class Camera;

    int depthBits_;
};

}  // namespace engine
