#pragma once

#include <string>
#include <vector>

namespace engine {

/// The app as the phone sees it. Components hear of these changes at the start of the next frame.
class Application {
public:
    struct Change {
        enum class Kind { Focus, Pause } kind;
        bool value;
    };

    /// Hands a web or mail link to the system.
    static void OpenURL(const std::string& url);
    /// The most recent links of this run.
    static const std::vector<std::string>& OpenedURLs();

    static void SetFocus(bool hasFocus);
    /// As on a phone, a pause comes after a focus loss, and a resume before a focus gain.
    static void SetPaused(bool paused);
    /// While the app is paused its game stands still.
    static bool IsPaused();
    /// The changes since the last call, in order.
    static std::vector<Change> TakeChanges();

    static void RequestQuit();
    static bool IsQuitRequested();
};

}  // namespace engine
