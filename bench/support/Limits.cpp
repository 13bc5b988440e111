/*
 * Collects the limits and figures that a benchmark states while it runs, and prints them beside
 * its result when the library reports it. The public functions write into one shared record, which
 * the reporter takes and empties for each report. A missed limit or a failed run makes the program
 * exit with a failure, so a script can tell.
 */
#include "support/Limits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace bench {
namespace {

struct Row {
    std::string what;
    double value;
    std::string unit;
    std::optional<double> limit;
    bool isLeast = false;

    // Without a limit nothing is missed, and a value equal to its limit passes.
    bool IsMissed() const { return limit && (isLeast ? value < *limit : value > *limit); }
};

/// What the benchmark that is running has said.
struct Said {
    std::optional<double> timeLimit;
    std::vector<Row> figures;
} said;

// The latest time of each benchmark by function name, in its own unit. Runs that differ only in
// arguments overwrite one another.
std::map<std::string, double> times;

std::string Amount(double value, const std::string& unit) {
    const double size = std::abs(value);
    // Fewer decimals for larger sizes: 123.4 is shown as 123, 12.34 as 12.3 and 0.05 as 0.050.
    return fmt::format("{:.{}f} {}", value, size >= 100 || size == 0 ? 0 : size >= 1 ? 1 : size >= 0.01 ? 3 : 4, unit);
}

class LimitsReporter final : public benchmark::BenchmarkReporter {
public:
    bool failed = false;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        // Emptied here, so that the next benchmark does not inherit these limits and figures.
        const Said last = std::exchange(said, {});
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) {
                fmt::print("{} FAILED: {}\n", name, run.error_message);
                // A failed run gets no row and stores no time, so it cannot become a yardstick.
                failed = true;
            } else if (last.figures.empty()) {
                // A benchmark that gave figures skips this branch: its time is neither printed nor
                // kept. The others are judged by the clock that they were registered with.
                const bool isReal = run.run_name.time_type.ends_with("real_time");
                times[name] = isReal ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
                const std::string& which = run.report_label.empty() ? run.run_name.args : run.report_label;
                Print({which.empty() ? name : name + "/" + which, times[name], GetTimeUnitString(run.time_unit),
                       last.timeLimit});
            }
        }
        for (const Row& row : last.figures) Print(row);
        std::fflush(stdout);
    }

private:
    void Print(const Row& row) {
        fmt::print("{:<68}{:>12}", row.what, Amount(row.value, row.unit));
        if (row.limit) {
            fmt::print("   {:<9}{:>9}   {}", row.isLeast ? "at least" : "at most", Amount(*row.limit, row.unit),
                       row.IsMissed() ? "MISSED" : "ok");
        }
        fmt::print("\n");
        // Only ever turned on, so a later success does not hide an earlier miss.
        failed |= row.IsMissed();
    }
};

}  // namespace

void TakesAtMost(double limit) {
    said.timeLimit = limit;
}

void TakesNoLongerThan(const std::string& yardstick) {
    // The yardstick must have run before, in the same unit, as the bare numbers are compared. If
    // it was filtered out, no limit is set.
    if (times.contains(yardstick)) TakesAtMost(times[yardstick]);
}

void Figure(std::string what, double value, std::string unit) {
    // Has no limit, so it is printed but cannot fail the run.
    said.figures.push_back({std::move(what), value, std::move(unit)});
}

void FigureAtMost(std::string what, double value, double limit, std::string unit) {
    said.figures.push_back({std::move(what), value, std::move(unit), limit});
}

void FigureAtLeast(std::string what, double value, double limit, std::string unit) {
    said.figures.push_back({std::move(what), value, std::move(unit), limit, true});
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    bench::LimitsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
