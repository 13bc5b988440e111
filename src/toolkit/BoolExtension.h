#pragma once

class BoolExtension {
public:
    /// A flag as it is stored.
    static constexpr int Int(bool value) { return value ? 1 : 0; }
};
