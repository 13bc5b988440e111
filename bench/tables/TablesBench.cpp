#include <sstream>

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/script/Driver.h"
#include "engine/core/Time.h"
#include "engine/graphics/Drawing.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "support/Limits.h"
#include "support/TestEngine.h"
#include "tables/TableCore.h"
#include "tables/TableUIHandler.h"
#include "toolkit/SceneNames.h"

namespace {

using engine::Scenes;

/// In milliseconds.
constexpr double kFrameLimit = 0.2;
constexpr double kDrawnFrameLimit = 16;
constexpr double kEnteringLimit = 100;

struct Machine {
    const char* scene;
    int hands;
};

constexpr Machine kSpin{SceneNames::kSpinTable, 3};
constexpr Machine kMulti{SceneNames::kMultiTable, 10};

/// The real game on a screen of 1600 by 900, at a table with the longest paytable.
class Table {
public:
    explicit Table(Machine machine) : machine_(machine) {
        while (Scenes::ActiveName() != SceneNames::kLobby) Frame();
        Frame();
        GlobalsAccessor::SetCoins(1e9);
        engine::Settings::SetInt(SavedPrefKeys::HAS_SEEN_RATE_US, 1);
        TableChoice::variant = Paytables::PaytableType::SuperDoubleDoubleBonusPoker;
        TableChoice::hands = machine.hands;
        Enter();
    }

    void Enter() {
        Scenes::Load(machine_.scene);
        Frame();
        screen_ = &Scenes::Find("GameCore")->Require<TableUIHandler>();
        screen_->giftRemainingSeconds = nullptr;
        Frame();
    }

    /// Wins on every line or hand at the largest bet, and stops once the count-up is under way.
    void WinEverywhere() {
        engine::Settings::SetInt(SavedPrefKeys::OPTIONS_DEBUG_DEAL_ENABLED, 1);
        TableSettings::SetDebugCards({8, 9, 10, 11, 12});
        std::ostringstream output;
        Driver(app_, output)
            .Run(ParseScript("tap BetMaxButton\n tap DebugDealButton\n tap Card0\n tap Card1\n tap Card2\n"
                             "tap Card3\n tap Card4\n tap DrawButton\n wait 2"));
    }

    /// Keeps the cards moving: deals at the largest bet, or draws five, whenever the table would wait for the player.
    void KeepPlaying() {
        using enum TableUIHandler::UIState;
        if (screen_->CurrentUIState() == BeforeDeal) screen_->BetMaxButtonPressed();
        if (screen_->CurrentUIState() == AfterDeal) screen_->DrawButtonPressed();
    }

    void Frame() { app_.RunFrame(); }
    void Draw() { engine::CaptureScreen(); }

private:
    Machine machine_;
    TempFolder profile_;
    App app_{{.profile = profile_.Path(), .seed = 1, .headless = true, .logToTerminal = false}};
    TableUIHandler* screen_ = nullptr;
};

void FrameWhilePlaying(benchmark::State& state, Machine machine) {
    Table table(machine);
    for (auto _ : state) {
        table.KeepPlaying();
        table.Frame();
    }
    bench::TakesAtMost(kFrameLimit);
}
BENCHMARK_CAPTURE(FrameWhilePlaying, spin, kSpin)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameWhilePlaying, multi, kMulti)->Unit(benchmark::kMillisecond);

/// Every frame of this scores one hold.
void FrameWhileTheTrainerWorks(benchmark::State& state) {
    Table table(kMulti);
    engine::Settings::SetInt(SavedPrefKeys::OPTIONS_TRAINER_ACTIVE, 1);
    auto& core = Scenes::Find("GameCore")->Require<TableCore>();
    while (state.KeepRunningBatch(HoldScorer::kPatternCount)) {
        core.Deal();
        for (int hold = 1; hold < HoldScorer::kPatternCount; ++hold) table.Frame();
    }
    bench::TakesAtMost(kFrameLimit);
}
BENCHMARK(FrameWhileTheTrainerWorks)->Unit(benchmark::kMillisecond);

/// Includes rasterising each card when it first shows.
void DrawnFrameWhilePlaying(benchmark::State& state, Machine machine) {
    Table table(machine);
    table.Draw();
    for (auto _ : state) {
        table.KeepPlaying();
        table.Frame();
        table.Draw();
    }
    bench::TakesAtMost(kDrawnFrameLimit);
}
BENCHMARK_CAPTURE(DrawnFrameWhilePlaying, spin, kSpin)
    ->Iterations(600)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrameWhilePlaying, multi, kMulti)
    ->Iterations(600)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// All twenty lines, or all ten badges. Game time stands still, so that the moment lasts.
void DrawnFrameOfAFullWin(benchmark::State& state, Machine machine) {
    Table table(machine);
    table.WinEverywhere();
    engine::Time::timeScale = 0.0f;
    table.Draw();
    for (auto _ : state) {
        table.Frame();
        table.Draw();
    }
    bench::TakesAtMost(kDrawnFrameLimit);
}
BENCHMARK_CAPTURE(DrawnFrameOfAFullWin, spin, kSpin)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrameOfAFullWin, multi, kMulti)->Unit(benchmark::kMillisecond);

/// Up to the first drawn frame.
void EnterAgain(benchmark::State& state, Machine machine) {
    Table table(machine);
    table.Draw();
    for (auto _ : state) {
        table.Enter();
        table.Draw();
    }
    bench::TakesAtMost(kEnteringLimit);
}
BENCHMARK_CAPTURE(EnterAgain, spin, kSpin)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterAgain, multi, kMulti)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
