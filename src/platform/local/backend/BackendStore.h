#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendRecords.h"

namespace SQLite {
class Database;
}

namespace platform::local {

/// The local backend's database, which several processes may share. It keeps records, and leaves the rules to
/// `LocalBackend`. Nothing here erases a player, and credentials are kept as digests only.
class BackendStore {
public:
    struct Player {
        std::string id;
        std::string displayName;
        std::string segment;
        std::uint32_t dataVersion = 0;
        /// Empty before the first login.
        std::string lastLogin;
        bool deactivated = false;
        bool flaggedForDeletion = false;
        bool registeredForPush = false;
    };

    /// A way to log in to one account: a device, or a person at a provider.
    struct Identity {
        std::string kind;
        std::string subject;
    };

    struct StoredValue {
        std::string value;
        std::string lastUpdated;
    };

    /// A write gives up when another process has kept the database to itself for longer than `patience`.
    BackendStore(const std::filesystem::path& file, std::chrono::milliseconds patience);
    ~BackendStore();

    /// Why the file cannot be a backend's database; empty when it can. Touches nothing.
    static std::string CheckFile(const std::filesystem::path& file);

    // The operator's commands. One that names a player who does not exist throws.

    /// In the order they joined.
    std::vector<Player> Players() const;
    /// Returns the new data version.
    std::uint32_t SetPlayerData(const std::string& player, const UserDataChanges& changes);
    void SetTitleData(const std::string& key, const std::optional<std::string>& value);
    void SetSegment(const std::string& player, const std::string& segment);

    /// Runs `work` on one state of the database. All its changes are kept, or none if it throws.
    enum class Access { Read, Write };
    void Atomically(Access access, const std::function<void()>& work);

    std::string CreatePlayer();
    Player GetPlayer(const std::string& player) const;
    std::map<std::string, StoredValue> PlayerData(const std::string& player) const;
    std::map<std::string, std::string> TitleData() const;
    /// False when another player has that name.
    bool SetDisplayName(const std::string& player, const std::string& name);
    void SetPushToken(const std::string& player, const std::string& token);
    void FlagForDeletion(const std::string& player);

    /// Notes, in place of its earlier claim, that `successor` says its device has come over from `player`.
    void ClaimDeparture(const std::string& player, const std::string& successor);
    /// Honours that claim if `successor` now has a login that the other account once had, and says whether it did.
    /// The other account is only marked as deactivated, until its next login.
    bool ConfirmDeparture(const std::string& successor);

    std::optional<std::string> PlayerOf(const Identity& identity) const;
    /// The one that was linked or signed in last comes first.
    std::vector<Identity> IdentitiesOf(const std::string& player) const;
    void Link(const std::string& player, const Identity& identity);
    void Unlink(const Identity& identity);

    void RecordLogin(const std::string& player, const std::string& ticket, const std::string& entityToken);
    std::optional<std::string> PlayerOfTicket(const std::string& ticket) const;
    std::optional<std::string> PlayerOfEntityToken(const std::string& entityToken) const;

    /// SHA-256, in hexadecimal.
    static std::string Digest(const std::string& secret);

private:
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace platform::local
