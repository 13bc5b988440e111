/*
 * Checks when the engine hands frames to its host, and runs the real SDL window host with drivers
 * that need no screen or sound card. A host is given to an Engine, which then works one frame for
 * each RunFrame call. The SDL drivers are chosen through environment variables, so these have to
 * be set before the host is made.
 */
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/sdl/Hosts.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

/// Chooses SDL's drivers for one test.
class Drivers {
public:
    // The 1 overwrites a value from the caller's environment, which would otherwise decide the
    // outcome. The destructor unsets the variables and does not bring such a value back.
    Drivers(const char* video, const char* audio) {
        setenv("SDL_VIDEODRIVER", video, 1);
        setenv("SDL_AUDIODRIVER", audio, 1);
    }
    ~Drivers() {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST(Host, IsShownTheFirstSceneAtOnceAndALaterOneOnlyAfterItsFirstUpdate) {
    struct Watcher : Host {
        double BeginFrame() override { return 0; }
        void EndFrame() override { drawn.push_back(Scenes::ActiveName()); }
        void OpenURL(const std::string&) override {}
        std::vector<std::string> drawn;
    };
    const TempFolder profile;
    Engine game(std::make_unique<Watcher>(), {.profile = profile.Path()});
    for (const char* scene : {"First", "Next"}) {
        Scenes::Register(scene, [](SceneObject&) {});
        Scenes::Load(scene);
        game.RunFrame();
        game.RunFrame();
    }
    // Two frames run after each load. Both are drawn for the first scene, but only the second for
    // the next one, so its state before an update is never shown.
    EXPECT_THAT(static_cast<Watcher&>(game.GetHost()).drawn, testing::ElementsAre("First", "First", "Next"));
}

TEST(WindowHost, SaysSoWhenThereIsNoDisplay) {
    const Drivers drivers("none", "none");
    const auto open = [] { MakeWindowHost("Test", {640, 360}); };
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(WindowHost, RunsWithAndWithoutSoundUntilItIsToldToTerminate) {
    for (const bool hasSound : {true, false}) {
        // Declared before the engine, so that the variables are unset only after the engine and
        // its window have gone.
        const Drivers drivers("dummy", hasSound ? "dummy" : "none");
        const TempFolder profile;
        Engine game(MakeWindowHost("Test", {640, 360}), {.profile = profile.Path()});
        EXPECT_EQ(*Screen::size, (Vec2{640, 360}));
        SceneObject& canvas = Canvas::AddTo(Scenes::Root(), "Canvas");
        canvas.Add<Image>();

        Audio::Play("game_loop");
        // Sound may take some frames to open or fail. The loop below ends on either sign, a
        // current device or the log line, and the two must agree with the driver chosen.
        bool silent = false;
        Log::OnLine->AddListener(*wholeRun,
                                 [&](Log::Level, std::string_view line) { silent = line.starts_with("No sound"); });
        while (!silent && !*AudioDevice::current) game.RunFrame();
        EXPECT_NE(silent, hasSound);

        // More voices than the device has channels, and one that starts inside its clip.
        for (int i = 0; i < 50; ++i) Audio::Play("add_coins");
        auto& source = canvas.Add<AudioSource>(AudioClip::Load("add_coins"));
        source.loop = true;
        source.SetPosition(0.1f);
        source.Play();
        game.RunFrame();
        // Stopping one clip by name must leave the other clip's voice running.
        Audio::Stop("add_coins");
        EXPECT_TRUE(Audio::IsPlaying("game_loop"));
        EXPECT_FALSE(Application::IsQuitRequested());

        // raise returns after the signal handler has run, so the frame that follows is the first
        // that can turn the signal into a quit request.
        std::raise(SIGTERM);
        game.RunFrame();
        EXPECT_TRUE(Application::IsQuitRequested());
        // Exceptions caught inside a frame do not reach the test, so the counter is the way to
        // notice them.
        EXPECT_EQ(CaughtExceptionCount(), 0);
    }
}

}  // namespace
}  // namespace engine
