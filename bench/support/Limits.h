#pragma once

#include <string>

/// What a benchmark promises. Each figure is printed beside its limit, and a program that misses one fails.
namespace bench {

/// One iteration takes at most `limit`, in the benchmark's unit: of processor time, unless it asks for real time.
void TakesAtMost(double limit);
/// One iteration takes no longer than one of an earlier benchmark.
void TakesNoLongerThan(const std::string& yardstick);

/// Figures that a benchmark of one iteration measures for itself. They are printed in place of its time.
void Figure(std::string what, double value, std::string unit);
void FigureAtMost(std::string what, double value, double limit, std::string unit);
void FigureAtLeast(std::string what, double value, double limit, std::string unit);

}  // namespace bench
