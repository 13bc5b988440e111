/*
 * Keeps the app's focus, pause and quit flags for one run and queues each change of focus or pause
 * until TakeChanges collects it. SetPaused goes through SetFocus, so the two flags move together.
 * Links are noted in a short history before the host opens them.
 */
#include "engine/core/Application.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/core/Static.h"

namespace engine {
namespace {

constexpr std::size_t kRememberedLinks = 16;

struct State {
    bool hasFocus = true;
    bool paused = false;
    bool quitRequested = false;
    std::vector<Application::Change> changes;
    std::vector<std::string> links;
};
Static<State> state;

}  // namespace

void Application::OpenURL(const std::string& url) {
    auto& links = state->links;
    // The oldest link makes room: the seventeenth pushes out the first.
    if (links.size() == kRememberedLinks) links.erase(links.begin());
    links.push_back(url);
    Engine::Current().GetHost().OpenURL(url);
}

const std::vector<std::string>& Application::OpenedURLs() {
    return state->links;
}

void Application::SetFocus(bool hasFocus) {
    if (hasFocus == state->hasFocus || state->paused) return;
    state->hasFocus = hasFocus;
    state->changes.push_back({Change::Kind::Focus, hasFocus});
}

void Application::SetPaused(bool paused) {
    if (paused == state->paused) return;
    // SetFocus ignores calls while paused, so focus must go before the flag is set and return
    // after it is cleared.
    if (paused) SetFocus(false);
    state->paused = paused;
    state->changes.push_back({Change::Kind::Pause, paused});
    if (!paused) SetFocus(true);
}

bool Application::IsPaused() {
    return state->paused;
}

std::vector<Application::Change> Application::TakeChanges() {
    return std::exchange(state->changes, {});
}

void Application::RequestQuit() {
    state->quitRequested = true;
}

bool Application::IsQuitRequested() {
    return state->quitRequested;
}

}  // namespace engine
