#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Draws into a bitmap with the processor alone: composed sprites, screenshots, and windows without a graphics card.
class SoftwareRenderer final : public Renderer {
public:
    explicit SoftwareRenderer(Bitmap& target) : Renderer(target.Box()), target_(target) {}

    void Submit(const Quad& quad) override;

private:
    void FillBox(const PixelBox& box, Pixel color);
    void CopyAligned(const Quad& quad, const PixelBox& box);
    void SampleUpright(const Quad& quad, const PixelBox& box);
    void SampleTurned(const Quad& quad, const PixelBox& box);

    Bitmap& target_;
    std::vector<Pixel> line_;
};

}  // namespace engine
