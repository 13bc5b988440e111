// The whole game in this process, where hours of play take seconds and each frame can be timed.

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/script/Driver.h"
#include "engine/core/Time.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/scene/Scenes.h"
#include "program/Tour.h"
#include "program/Usage.h"
#include "support/Limits.h"
#include "support/TestEngine.h"
#include "tables/TableUIHandler.h"

namespace {

using namespace engine;

/// Runs at a fixed step without waiting, and paints as a window without a graphics card does.
class PaintingHost final : public Host {
public:
    /// 0 for never.
    int framesPerPainting = 0;
    double longestFrameMilliseconds = 0;

    PaintingHost() { Screen::size = Vec2{1600, 900}; }

    double BeginFrame() override {
        frame_ = {};
        return 1.0 / 60;
    }

    void EndFrame() override {
        if (framesPerPainting > 0 && Time::FrameCount() % framesPerPainting == 0) {
            const std::vector<Quad> quads = RecordScreen();
            for (const PixelBox& strip : damage_.Find(quads, Screen::Width(), Screen::Height()))
                PaintQuads(quads, strip);
        }
        longestFrameMilliseconds = std::max(longestFrameMilliseconds, frame_.Milliseconds());
    }

    void OpenURL(const std::string&) override {}

private:
    Damage damage_;
    Stopwatch frame_;
};

/// A fresh profile with its embedded backend, after the first frame.
class Game {
public:
    explicit Game(int framesPerPainting) {
        GetHost().framesPerPainting = framesPerPainting;
        app_.RunFrame();
    }

    static PaintingHost& GetHost() { return static_cast<PaintingHost&>(Engine::Current().GetHost()); }

    void Play(const std::string& script, int times = 1) {
        const std::vector<ScriptCommand> commands = ParseScript(script);
        for (int i = 0; i < times; ++i) driver_.Run(commands);
    }

private:
    TempFolder profile_;
    App app_{
        {.profile = profile_.Path(), .settings = kTourSettings, .seed = 1, .headless = true, .logToTerminal = false},
        std::make_unique<PaintingHost>()};
    Driver driver_{app_, std::cout};
};

const std::string kToSpinTable = kCollectGift + "tap DoubleDoubleBonusPoker\n";
const std::string kToTenHands =
    kCollectGift + "tap SelectAGameButton\n tap MultiHandsButton\n tap DoubleDoubleBonusPoker10\n";

void HeadlessSpeed(benchmark::State& state) {
    const std::string watchedHand = kHand + "see PLAY 50 CREDITS\n";
    const struct {
        const char* name;
        std::string way;
        std::string script;
        int times;
    } plays[]{
        {"spin poker", kToSpinTable, kHand, 300},
        {"ten hands", kToTenHands, kHand, 300},
        {"ten hands, watching for a text", kToTenHands, watchedHand, 100},
        {"random inputs", kToTenHands, "random 10000", 1},
    };
    for (auto _ : state) {
        for (const auto& [name, way, script, times] : plays) {
            Game game(0);
            game.Play(way);
            const double before = Time::UnscaledElapsed();
            const Stopwatch watch;
            game.Play(script, times);
            bench::FigureAtLeast(std::string("Headless against real time, ") + name,
                                 (Time::UnscaledElapsed() - before) / watch.Seconds(), 100, "x");
        }
    }
}
BENCHMARK(HeadlessSpeed)->Iterations(1);

/// The first time that anything is shown it must be rasterised, so these are the longest frames of a run.
void LongestFrames(benchmark::State& state) {
    Game game(1);
    for (auto _ : state) {
        for (const auto& [name, script] : Tour()) {
            Game::GetHost().longestFrameMilliseconds = 0;
            game.Play(script);
            bench::Figure("Longest painted frame, " + name, Game::GetHost().longestFrameMilliseconds, "ms");
        }
    }
}
BENCHMARK(LongestFrames)->Iterations(1);

/// What the caches hold swings by a few megabytes from table to table, so the ends of the run are compared by their
/// means.
void MemoryOverLongPlay(benchmark::State& state) {
    constexpr int kVisits = 250;
    constexpr int kHandsAVisit = 40;
    constexpr int kVisitsCompared = 50;
    // Painting often fills the caches in a few visits; painting seldom keeps the long run short.
    constexpr int kWarmingVisits = 20;
    constexpr int kFramesPerWarmingPainting = 23;
    constexpr int kFramesPerPainting = 293;
    const std::string ways[]{"tap SpinPokerButton\n tap DeucesWild", "tap MultiHandsButton\n tap JokerPoker10"};

    Game game(kFramesPerWarmingPainting);
    game.Play(kCollectGift);
    const auto meanMegabytesOver = [&](int visits) {
        double sum = 0;
        for (int visit = 0; visit < visits; ++visit) {
            game.Play("tap SelectAGameButton\n" + ways[visit % 2]);
            // The free gift would interrupt every two hours.
            Scenes::FindComponent<TableUIHandler>()->giftRemainingSeconds = nullptr;
            game.Play(kHand, kHandsAVisit);
            game.Play("tap MoreGamesButton\n wait 2");
            sum += Megabytes(getpid(), "VmRSS:");
        }
        return sum / visits;
    };
    meanMegabytesOver(kWarmingVisits);
    Game::GetHost().framesPerPainting = kFramesPerPainting;
    for (auto _ : state) {
        const double first = meanMegabytesOver(kVisitsCompared);
        meanMegabytesOver(kVisits - 2 * kVisitsCompared);
        bench::FigureAtMost("Growth over 10,000 hands and 500 scene changes, painted",
                            meanMegabytesOver(kVisitsCompared) - first, 2, "MB");
    }
}
BENCHMARK(MemoryOverLongPlay)->Iterations(1);

}  // namespace
