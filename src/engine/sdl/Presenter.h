#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Puts a frame's quads into a window, which must outlive it.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// The window's size in pixels.
    virtual Vec2 Size() = 0;
    virtual void Present(const std::vector<Quad>& quads) = 0;
    /// The window has forgotten what it showed.
    virtual void OnExposed() {}
    /// The graphics card has forgotten what it was given.
    virtual void OnDeviceReset() {}
};

/// Null when the window has no graphics card behind it, or SDL_RENDER_DRIVER asks for "software".
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window& window);
/// Throws when the window has no surface to draw on.
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window);

}  // namespace engine
