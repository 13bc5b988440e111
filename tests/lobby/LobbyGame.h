#pragma once

#include <algorithm>
#include <string>

#include "app/Phone.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "lobby/liveops/GrabPlayfabEvent.h"
#include "online/account/PlayFabUserData.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "support/TestGame.h"
#include "toolkit/Format.h"

#define PLAY(game, script) ASSERT_TRUE((game).Play(script))

/// The whole game, seen from its coin economy.
class LobbyGame : public TestGame {
public:
    using Fault = platform::local::BackendConnection::Fault;
    using TestGame::TestGame;

    static constexpr double kStartingCoins = 10'000;
    static constexpr const char* kToLobby = "tap SpinPokerButton\n wait 0.1";
    /// From the lobby's spin list. A new player's gift is ready, which the table announces.
    static constexpr const char* kToSpinTable = "tap JacksOrBetter\n see Your free bonus\n back";
    static constexpr const char* kToMultiTable =
        "tap SelectAGameButton\n tap MultiHandsButton\n tap JacksOrBetter3\n see Your free bonus\n back";
    static constexpr const char* kFocusGain = "pause\n resume\n wait 1";

    static double Gained() { return GlobalsAccessor::Coins() - kStartingCoins; }
    static std::string Player() { return ZDPlayfab::PlayFabUserData::CurrentPlayfabID(); }

    platform::local::BackendConnection& Line() const { return GetPhone().backend; }
    void Send(const char* key, const std::string& value) const {
        Line().Store().SetPlayerData(Player(), {{key, value}});
    }
    void SendGift(const std::string& coins) const { Send(GrabPlayfabEvent::kFreeCoins, coins); }
    void SendOffer(const std::string& offer) const { Send(GrabPlayfabEvent::kSpecialOffer, offer); }
    bool BackendHas(const char* key) const { return Line().Store().PlayerData(Player()).contains(key); }

    /// The parameters of every recorded analytics event of that name, one after the other.
    std::string Reported(std::string_view event) const {
        std::string parameters;
        for (const auto& record : GetPhone().analytics.Events()) {
            if (record.name == event) parameters += record.parameters;
        }
        return parameters;
    }

    /// Lets whatever is still on its way arrive, and checks that the balance has risen by exactly `coins`, that the
    /// screen says so, and that no spinner and no silence is left behind.
    [[nodiscard]] testing::AssertionResult SettlesAt(double coins) {
        Wait(5);
        if (Gained() != coins) return testing::AssertionFailure() << "gained " << Gained();
        if (!Sees(Format::Dollars(GlobalsAccessor::Coins()))) return testing::AssertionFailure() << "a stale balance";
        if (engine::Scenes::Find("Spinner")) return testing::AssertionFailure() << "a spinner is showing";
        if (engine::Audio::CategoryVolume(engine::Audio::kMusic) != 1) return testing::AssertionFailure() << "muted";
        return testing::AssertionSuccess();
    }
};
