#pragma once

/// Reads stored integers.
class IntExtension {
public:
    /// A stored flag is true only when it is exactly 1.
    static constexpr bool Bool(int value) { return value == 1; }
    /// Unlike `std::clamp`, it also takes a `min` above `max`.
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
};
