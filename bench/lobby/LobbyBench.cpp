/*
 * Times frames of the real game in the lobby, recorded and painted in software into a bitmap.
 * Lobby starts the app on a profile of its own, lets a script walk to the wanted place and draws
 * once, so that the timed loops begin with a place already shown.
 */
#include <unistd.h>

#include <optional>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/App.h"
#include "app/script/Driver.h"
#include "engine/graphics/Drawing.h"
#include "engine/scene/Scenes.h"
#include "toolkit/SceneNames.h"

namespace {

constexpr const char* kChooser = "see PLAY";
constexpr const char* kMachines = "tap MultiHandsButton";
constexpr const char* kShop = "tap MultiHandsButton\n tap GetCoinsButton\n wait 1";

/// The real game on a screen of 1600 by 900, where a script has left it.
class Lobby {
public:
    explicit Lobby(const char* script) {
        app_.emplace(LaunchOptions{.profile = profile_, .seed = 1, .headless = true, .logToTerminal = false});
        std::ostringstream output;
        Driver(*app_, output).Run(ParseScript(script));
        DrawFrame();
    }
    ~Lobby() {
        // The app must end before its profile is deleted, as it could otherwise still use files
        // there.
        app_.reset();
        std::filesystem::remove_all(profile_);
    }

    void DrawFrame() {
        app_->RunFrame();
        engine::PaintQuads(engine::RecordScreen(), picture_);
    }

private:
    // The process number keeps runs at the same time apart. Declared before the app, which is
    // launched with this path.
    std::filesystem::path profile_ = std::filesystem::temp_directory_path() / fmt::format("lobby-{}", getpid());
    engine::Bitmap picture_{1600, 900};
    std::optional<App> app_;
};

void DrawnFrame(benchmark::State& state, const char* script) {
    Lobby lobby(script);
    for (auto _ : state) lobby.DrawFrame();
}
BENCHMARK_CAPTURE(DrawnFrame, chooser, kChooser)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, machines, kMachines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, shop, kShop)->Unit(benchmark::kMillisecond);

/// Up to the first drawn frame.
void EnterAgain(benchmark::State& state) {
    Lobby lobby(kMachines);
    for (auto _ : state) {
        engine::Scenes::Load(SceneNames::kLobby);
        lobby.DrawFrame();
    }
}
BENCHMARK(EnterAgain)->Unit(benchmark::kMillisecond);

}  // namespace
