#pragma once

/// The settings that every run starts from, and those of a player's very first.
class SessionSetup {
public:
    static constexpr double kFirstRunCoins = 10'000;

    /// Also counts the session. It belongs after the cloud download, which tells whether this is a first run at all.
    static void Apply();
};
