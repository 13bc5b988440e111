#pragma once

#include <cstdint>

#include "engine/core/Static.h"

namespace engine {

/// A small, fast generator (SplitMix64) that gives the same numbers from the same seed on every machine.
/// Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    /// A uniform integer from `min` up to, but not including, `max`; `min` when that range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        // Scaling 32 bits to the range, and rejecting the few values that would favour some results.
        const auto span = static_cast<std::uint32_t>(std::int64_t{max} - min);
        std::uint64_t scaled = (Next() >> 32) * span;
        if (static_cast<std::uint32_t>(scaled) < span) [[unlikely]] {
            const std::uint32_t surplus = -span % span;
            while (static_cast<std::uint32_t>(scaled) < surplus) scaled = (Next() >> 32) * span;
        }
        return static_cast<int>(min + static_cast<std::int64_t>(scaled >> 32));
    }

    /// A uniform fraction from 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    /// Another generator, whose numbers follow from this one's state but are not this one's.
    RandomGenerator Fork() const { return RandomGenerator(RandomGenerator(~state_).Next()); }

private:
    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

/// The game's one source of chance, seeded at launch.
class Random {
public:
    static inline Static<RandomGenerator> generator;

    static int Range(int min, int max) { return generator->Range(min, max); }
    static float Value() { return generator->Value(); }
};

}  // namespace engine
