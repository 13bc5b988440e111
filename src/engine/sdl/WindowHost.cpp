#include <cstdlib>
#include <future>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/Hosts.h"
#include "engine/sdl/Presenter.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace engine {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
constexpr int kUsualFrameRate = 60;
constexpr int kPausedFrameRate = 10;

/// While it lives, X11 skips reading the thousands of key sequences for accented letters. The game takes no text.
class WithoutComposeTable {
public:
    WithoutComposeTable() { setenv(kVariable, "/dev/null", 0); }
    ~WithoutComposeTable() {
        if (!wasSet_) unsetenv(kVariable);
    }

private:
    static constexpr const char* kVariable = "XCOMPOSEFILE";
    bool wasSet_ = std::getenv(kVariable) != nullptr;
};

SdlSubsystem StartVideo() {
    // Left to itself SDL ends up on a driver that shows nothing, and trying Wayland where it cannot be only adds noise.
    // A driver that the environment names wins over this list.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const WithoutComposeTable faster;
    return {SDL_INIT_VIDEO, "There is no display to open a window on (--headless needs none)"};
}

/// The size asked for, or the same shape as large as the desktop has room for.
Vec2 FittedToDesktop(Vec2 size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    return size * std::min({1.0f, static_cast<float>(room.w) / size.x, static_cast<float>(room.h) / size.y});
}

class WindowHost final : public Host {
public:
    WindowHost(const std::string& title, Vec2 size) {
        SDL_StopTextInput();
        size = FittedToDesktop(size);
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Snap(size.x),
                                       Snap(size.y),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (!window_) throw SdlError("Cannot open a window");
        SDL_SetWindowMinimumSize(window_.get(), kLeastWidth, kLeastHeight);
        presenter_ = MakeGpuPresenter(*window_);
        if (!presenter_) presenter_ = MakeSoftwarePresenter(*window_);
        Screen::size = presenter_->Size();
    }

    double BeginFrame() override {
        const int target = Time::targetFrameRate;
        const double seconds = pacer_.Wait(minimized_ ? kPausedFrameRate : target > 0 ? target : kUsualFrameRate);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        TakeAudioOnceOpen();
        if (audio_) audio_->SetPaused(Application::IsPaused());
        if (const Vec2 size = presenter_->Size(); size.x > 0 && size.y > 0) Screen::size = size;
        return seconds;
    }

    void EndFrame() override {
        if (minimized_) return;
        std::vector<Quad> quads = RecordScreen();
        if (!std::exchange(appeared_, true)) Appear();
        if (quads != shown_) {
            presenter_->Present(quads);
            shown_ = std::move(quads);
        }
    }

    void OpenURL(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
    }

private:
    /// Not before there is something to show, so a launch that is refused never flashes a window.
    void Appear() {
        SDL_ShowWindow(window_.get());
        // Opening the output can take several frames' time.
        openingAudio_ = std::async(std::launch::async, [] {
            // SDL keeps its error text per thread, and frees it only for threads of its own.
            const struct ThreadEnd {
                ~ThreadEnd() { SDL_TLSCleanup(); }
            } threadEnd;
            return std::make_unique<SdlAudioDevice>();
        });
    }

    void TakeAudioOnceOpen() {
        using namespace std::chrono_literals;
        if (!openingAudio_.valid() || openingAudio_.wait_for(0s) != std::future_status::ready) return;
        try {
            audio_ = openingAudio_.get();
            AudioDevice::current = audio_.get();
        } catch (const std::runtime_error& error) {
            Log::Info("{}", error.what());
        }
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        // SDL also turns SIGINT and SIGTERM into this.
        case SDL_QUIT: Application::RequestQuit(); break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: Handle(event.button); break;
        case SDL_MOUSEMOTION:
            if (pressed_) Input::MovePointer(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::PressBackKey();
            break;
        case SDL_RENDER_DEVICE_RESET:
            presenter_->OnDeviceReset();
            ForgetShown();
            break;
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        if (event.button != SDL_BUTTON_LEFT || std::exchange(pressed_, down) == down) return;
        (down ? Input::PressPointer : Input::ReleasePointer)(ToScreen(event.x, event.y));
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetMinimized(false);
            Application::SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (std::exchange(pressed_, false)) Input::CancelPointer();
            Application::SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimized(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: ForgetShown(); break;
        }
    }

    void ForgetShown() {
        shown_.reset();
        presenter_->OnExposed();
    }

    void SetMinimized(bool minimized) {
        if (std::exchange(minimized_, minimized) == minimized) return;
        Application::SetPaused(minimized);
        ForgetShown();
    }

    /// From the window's points, which run down and may each be several pixels.
    Vec2 ToScreen(int x, int y) const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window_.get(), &width, &height);
        const Vec2 point = ToVec2(x, y) + Vec2{0.5f, 0.5f};
        return Vec2{point.x / static_cast<float>(width), 1 - point.y / static_cast<float>(height)} * *Screen::size;
    }

    SdlSubsystem video_ = StartVideo();
    SdlPointer<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<Presenter> presenter_;
    std::future<std::unique_ptr<SdlAudioDevice>> openingAudio_;
    std::unique_ptr<SdlAudioDevice> audio_;
    FramePacer pacer_;
    /// What the window shows, if that is known.
    std::optional<std::vector<Quad>> shown_;
    bool appeared_ = false;
    bool minimized_ = false;
    bool pressed_ = false;
};

}  // namespace

std::unique_ptr<Host> MakeWindowHost(const std::string& title, Vec2 size) {
    return std::make_unique<WindowHost>(title, size);
}

}  // namespace engine
