#pragma once

#include <string>

namespace engine {

/// What the game runs in: a window, or nothing at all.
class Host {
public:
    virtual ~Host() = default;

    /// Waits until the next frame is due, passes on what has happened to `Input`, `Application` and `Screen`, and
    /// returns the length of the frame in seconds.
    virtual double BeginFrame() = 0;
    /// Draws the canvases, if there is anybody to show it to.
    virtual void EndFrame() = 0;

    virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace engine
