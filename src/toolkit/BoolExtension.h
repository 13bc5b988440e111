#pragma once

/// Writes a flag in the form in which it is stored.
class BoolExtension {
public:
    static constexpr int Int(bool value) { return value ? 1 : 0; }
};
