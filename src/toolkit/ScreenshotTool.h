#pragma once

#include <memory>

#include "engine/graphics/RenderTarget.h"

/// Copies the screen, or a render target, into a new opaque texture. Regions are in pixels from the lower left, and
/// the forms without one take as much as the screen measures.
class ScreenshotTool {
public:
    using Picture = std::shared_ptr<engine::Texture>;
    using SharedTarget = std::shared_ptr<engine::RenderTarget>;

    static inline engine::Static<ScreenshotTool> instance;

    /// Without a target they read the active one, which is normally the screen. With one they leave none active.
    Picture TakeScreenshot(const SharedTarget& target = nullptr) const;
    Picture TakeScreenshot(int startX, int startY, int width, int height, const SharedTarget& target = nullptr) const;
};
