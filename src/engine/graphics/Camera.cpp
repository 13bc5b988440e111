/*
 * Gathers the quads of the camera's object tree and has them painted in software into its target.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Drawing.h"
#include "engine/graphics/SoftwareRenderer.h"

namespace engine {

void Camera::Render() {
    const std::shared_ptr<RenderTarget> target = targetTexture ? targetTexture : *RenderTarget::active;
    if (!target) return;

    const PixelBox area{0, 0, target->Width(), target->Height()};
    Renderer renderer(area);
    if (orthographicSize > 0 && !area.IsEmpty()) {
        const Vec2 pixels = ToVec2(area.Width(), area.Height());
        // Pixels per unit: a target 1000 pixels high with a size of 5 gives 100. The check above
        // keeps the divisor from being zero.
        const float scale = pixels.y / (2 * orthographicSize);
        DrawTree(renderer, Object(), {pixels / 2, pixels / scale, {scale, scale}});
    }
    target->SetPixels(PaintQuads(renderer.TakeQuads(), area, ToPixel(backgroundColor)));
}

}  // namespace engine
