#pragma once

#include <cstdlib>
#include <vector>

#include "engine/core/Random.h"

/// Each test here has a short form, and a long one that scripts/soak.sh runs in rounds. CARDHALL_SOAK=N asks for round
/// N of the long form, and every round has seeds of its own.
namespace soak {

inline int Round() {
    const char* round = std::getenv("CARDHALL_SOAK");
    return round ? std::atoi(round) : 0;
}

inline int Count(int inShortForm, int inARound) {
    return Round() == 0 ? inShortForm : inARound;
}

inline std::vector<int> Seeds(int inShortForm, int inARound) {
    constexpr int kSeedsOfARound = 1000;
    std::vector<int> seeds;
    for (int i = 0; i < Count(inShortForm, inARound); ++i) seeds.push_back(Round() * kSeedsOfARound + i);
    return seeds;
}

}  // namespace soak

/// A test's own source of chance.
class Dice : public engine::RandomGenerator {
public:
    explicit Dice(int seed) : RandomGenerator(static_cast<std::uint64_t>(seed)) {}

    bool OneIn(int count) { return Range(0, count) == 0; }
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(Range(0, static_cast<int>(count))); }

    const auto& Pick(const auto& choices) { return std::data(choices)[Below(std::size(choices))]; }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }
};
