#pragma once

#include <string>

#include <fmt/core.h>

#include "app/Phone.h"
#include "engine/storage/Settings.h"
#include "online/account/PlayFabUserData.h"
#include "online/save/PlayFabConflictDetection.h"
#include "online/save/PlayfabDictionarySerializer.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "support/TestGame.h"
#include "toolkit/Format.h"
#include "toolkit/SceneNames.h"

/// The whole game, with a view of its player's account on the embedded backend.
class OnlineGame : public TestGame {
public:
    using Fault = platform::local::BackendConnection::Fault;
    using TestGame::TestGame;

    [[nodiscard]] bool ReachLobby() {
        const bool reached = RunUntil([] { return engine::Scenes::ActiveName() == SceneNames::kLobby; });
        Frames(2);
        return reached;
    }

    platform::local::BackendConnection& Line() const { return GetPhone().backend; }
    static std::string Player() { return ZDPlayfab::PlayFabUserData::CurrentPlayfabID(); }

    /// Sets the balance as a grant would, which forces an upload.
    static void GrantUpTo(double coins) {
        GlobalsAccessor::AddCoinsWithEvent(coins - GlobalsAccessor::Coins(), ChipsEarnedType::None);
    }

    /// The balance in an account's cloud save; empty when it has none.
    std::string CloudCoins(const std::string& player = Player()) const {
        if (player.empty()) return {};
        const std::string save = Line().Store().PlayerData(player)["SaveData"].value;
        return ZDPlayfab::PlayfabDictionarySerializer::DeserializeJson(save).Find(SavedPrefKeys::COINS).value_or("");
    }
    [[nodiscard]] bool SyncsTo(const std::string& coins, float seconds = 30) {
        return RunUntil([&] { return CloudCoins() == coins; }, seconds);
    }
    /// Reaches the lobby, and leaves this balance on the device and in the cloud.
    [[nodiscard]] bool SaveGameOf(int coins) {
        if (!ReachLobby()) return false;
        GrantUpTo(coins);
        const bool saved = SyncsTo(std::to_string(coins));
        Wait(3);
        return saved;
    }

    /// What another phone on the same account leaves behind, having saved `seconds` after this one last did.
    void SaveElsewhere(int coins, int seconds) const {
        const auto time = *ZDPlayfab::PlayFabConflictDetection::LocalSaveTime() + std::chrono::seconds(seconds);
        const std::string save = R"({"COINS":")" + std::to_string(coins) + R"(","SESSION_COUNT":"1"})";
        Line().Store().SetPlayerData(Player(), {{"SaveData", save}, {"LastSaved", Format::Date(time)}});
    }

    /// Starts again without the stored settings, but with the key store.
    void Reinstall() {
        Restart([this] {
            for (const char* file : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
                std::filesystem::remove(Profile() / file);
            }
        });
    }
};
