#include "engine/graphics/Camera.h"

#include "engine/graphics/Drawing.h"
#include "engine/graphics/SoftwareRenderer.h"

namespace engine {

void Camera::Render() {
    const std::shared_ptr<RenderTarget> target = targetTexture ? targetTexture : *RenderTarget::active;
    if (!target) return;

    Bitmap picture(target->Width(), target->Height(), ToPixel(backgroundColor));
    if (orthographicSize > 0 && !picture.Box().IsEmpty()) {
        const Vec2 pixels = ToVec2(picture.Width(), picture.Height());
        const float scale = pixels.y / (2 * orthographicSize);
        SoftwareRenderer renderer(picture);
        DrawTree(renderer, Object(), {pixels / 2, pixels / scale, {scale, scale}});
    }
    target->SetPixels(std::move(picture));
}

}  // namespace engine
