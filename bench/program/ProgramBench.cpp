// The program as a player starts it. Those with a window need a display.

#include <algorithm>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "program/RunningGame.h"
#include "program/Tour.h"
#include "program/Usage.h"
#include "support/Limits.h"
#include "support/TestEngine.h"

namespace {

/// A window of 1600 by 900 with the software renderer, and sound that is mixed although nobody hears it.
std::vector<std::string> InWindow() {
    // Set in this process, and passed on because RunningGame spawns the game with the current
    // environment.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> options{"--size", "1600x900"};
    // Each setting becomes two arguments, such as "--set" and "COINS=1000000000".
    for (const auto& [key, value] : kTourSettings) options.insert(options.end(), {"--set", key + "=" + value});
    return options;
}

/// From `exec` to the end of the first frame, on a fresh profile.
double MedianLaunchMilliseconds(const std::vector<std::string>& options) {
    // An odd number, so that after sorting times[4] is the true middle and a few slow launches do
    // not count.
    std::vector<double> times(9);
    for (double& time : times) {
        // A new folder for each launch. It is declared before the game, so it outlives the process
        // that uses it.
        const TempFolder profile;
        const Stopwatch watch;
        const RunningGame game(profile.Path(), options);
        // Taken while the game still runs: its constructor returned after the first answer, and
        // ending the process is not counted.
        time = watch.Milliseconds();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        bench::FigureAtMost("First frame in a window", MedianLaunchMilliseconds(InWindow()), 300, "ms");
        bench::Figure("First frame, headless", MedianLaunchMilliseconds({"--headless"}), "ms");
    }
}
BENCHMARK(FirstFrame)->Iterations(1);

void IdleInTheLobby(benchmark::State& state) {
    const TempFolder profile;
    RunningGame game(profile.Path(), InWindow());
    const Leg places[]{{"at the mode chooser", "see Multi-Hand"}, {"at a list of machines", "tap SpinPokerButton"}};
    for (auto _ : state) {
        for (const auto& [name, script] : places) {
            // The second place is reached from the first, so their order matters. The second of
            // waiting lets the arrival settle before the measuring starts.
            game.Play(script + "\n wait 1");
            const double before = ProcessorSeconds(game.Process());
            const Stopwatch watch;
            game.Play("wait 4");
            // Processor time over real time: 0.2 seconds of work in 4 seconds is 0.05, shown as
            // 5%. Several busy threads can bring it above 100%.
            const double share = (ProcessorSeconds(game.Process()) - before) / watch.Seconds();
            bench::FigureAtMost("Share of one processor, idle " + name, 100 * share, 10, "%");
        }
    }
}
BENCHMARK(IdleInTheLobby)->Iterations(1);

void MemoryOfAWindow(benchmark::State& state) {
    const TempFolder profile;
    RunningGame game(profile.Path(), InWindow());
    for (auto _ : state) {
        for (const Leg& leg : Tour()) game.Play(leg.script);
        // The kernel keeps this peak itself, so one reading after the last leg covers the whole
        // tour.
        bench::FigureAtMost("Most resident in a window, over every screen and theme",
                            Megabytes(game.Process(), "VmHWM:"), 120, "MB");
    }
}
BENCHMARK(MemoryOfAWindow)->Iterations(1);

}  // namespace
