#pragma once

#include <string>

#include "app/Phone.h"
#include "robustness/Soak.h"
#include "support/TestGame.h"

#define PLAY(game, script) ASSERT_TRUE((game).Play(script))

/// The whole game, for tests that do not know in what state they have left it.
class RoughGame : public TestGame {
public:
    using TestGame::TestGame;

    /// Consecutive seeds go through the three devices, in the US and in the EU; the screen's shape is left to chance.
    static LaunchOptions PhoneFor(int seed);

    /// Goes online and dismisses whatever shows, until the lobby stays in reach with nothing left over: no spinner, no
    /// frozen time, no silence and no purchase under way.
    [[nodiscard]] testing::AssertionResult ReturnToLobby();
    /// Opens every screen that shows stored or received data, draws some, and plays a hand at each table.
    [[nodiscard]] testing::AssertionResult Tour();
    /// Nothing is drawn in a headless run unless it is asked for.
    [[nodiscard]] testing::AssertionResult Draw();

    platform::local::BackendStore& Server() const { return GetPhone().backend.Store(); }
    /// Sets a key of every account on the backend.
    void SendToPlayers(const std::string& key, const std::string& value) const;

private:
    testing::AssertionResult IsLobbyUsable() const;
};
