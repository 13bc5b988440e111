#include "toolkit/ScreenshotTool.h"

#include "engine/graphics/Screen.h"

using engine::RenderTarget;

ScreenshotTool::Picture ScreenshotTool::TakeScreenshot(const SharedTarget& target) const {
    return TakeScreenshot(0, 0, engine::Screen::Width(), engine::Screen::Height(), target);
}

ScreenshotTool::Picture ScreenshotTool::TakeScreenshot(int startX, int startY, int width, int height,
                                                       const SharedTarget& target) const {
    if (target) RenderTarget::active = target;
    Picture picture = RenderTarget::ReadPixels(startX, startY, width, height);
    if (target) RenderTarget::active = nullptr;
    return picture;
}
