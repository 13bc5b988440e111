/*
 * Keeps players, their logins, sessions and data, and the data of the title, in an SQLite file
 * that other processes may have open too. Opening it creates or completes the tables; after that
 * the methods run their SQL through Query and Change, with the values bound as parameters.
 * Atomically groups several steps into one transaction, and a method called within it becomes part
 * of that. Session tickets and push tokens are stored as digests, so a lookup by ticket first
 * hashes what it is given.
 */
#include "platform/local/backend/BackendStore.h"

#include <array>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/storage/Database.h"
#include "platform/SecureRandom.h"
#include "platform/backend/Wire.h"

namespace platform::local {
namespace {

namespace fs = std::filesystem;

// Each statement is skipped when its table or index exists, so the script also completes an older
// file, but it adds no columns to a table that is already there. AUTOINCREMENT never reuses a
// number, so a higher recency means a later link. Many players may lack a display name, as UNIQUE
// lets NULL repeat.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        number INTEGER PRIMARY KEY,
        id TEXT NOT NULL UNIQUE,
        display_name TEXT UNIQUE,
        segment TEXT NOT NULL DEFAULT 'NonSpender',
        data_version INTEGER NOT NULL DEFAULT 0,
        last_login TEXT,
        deactivated INTEGER NOT NULL DEFAULT 0,
        flagged_for_deletion INTEGER NOT NULL DEFAULT 0,
        push_token_digest TEXT);
    CREATE TABLE IF NOT EXISTS identities (
        recency INTEGER PRIMARY KEY AUTOINCREMENT,
        kind TEXT NOT NULL,
        subject TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players (id),
        UNIQUE (kind, subject));
    CREATE INDEX IF NOT EXISTS identities_by_player ON identities (player);
    CREATE TABLE IF NOT EXISTS past_identities (
        player TEXT NOT NULL REFERENCES players (id),
        subject TEXT NOT NULL,
        PRIMARY KEY (player, subject));
    CREATE TABLE IF NOT EXISTS departures (successor TEXT PRIMARY KEY REFERENCES players (id), player TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (
        number INTEGER PRIMARY KEY,
        ticket_digest TEXT NOT NULL UNIQUE,
        entity_token_digest TEXT NOT NULL UNIQUE,
        player TEXT NOT NULL REFERENCES players (id));
    CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions (player);
    CREATE TABLE IF NOT EXISTS player_data (
        player TEXT NOT NULL REFERENCES players (id),
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        last_updated TEXT NOT NULL,
        PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

// Its presence is taken to mean that the whole schema is there. When a table is added to kSchema,
// this has to name it, or existing files never get it.
constexpr const char* kNewestTable = "departures";

// ReadPlayer takes these columns by position, so the two must change together.
constexpr const char* kSelectPlayers =
    "SELECT id, display_name, segment, data_version, last_login, deactivated, flagged_for_deletion, "
    "push_token_digest IS NOT NULL FROM players ";

constexpr const char* kDefaultBucketSettings =
    R"({"shopPosition":0,"smallBucketMaxValue":150000,"mediumBucketMaxValue":1000000,"bigBucketMaxValue":10000000,)"
    R"("minValue":1000,"fillRateMax":50,"fillRateMin":4})";

constexpr std::size_t kClientSecretBytes = 16;
constexpr int kSessionsPerPlayer = 100;
/// Odd, so that multiplying by it gives every player number an id of its own.
constexpr std::uint64_t kIdScrambler = 0xd6e8feb86659fd93;

SQLite::Statement Query(const SQLite::Database& database, const std::string& sql, const auto&... values) {
    SQLite::Statement statement(database, sql);
    if constexpr (sizeof...(values) > 0) SQLite::bind(statement, values...);
    return statement;
}

/// Returns how many rows changed.
int Change(const SQLite::Database& database, const std::string& sql, const auto&... values) {
    return Query(database, sql, values...).exec();
}

std::optional<std::string> FirstText(SQLite::Statement query) {
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
}

// Initialisers in braces run in order, which lets next count through the columns. A NULL name or
// login time reads as an empty string, and Login tests lastLogin for that.
BackendStore::Player ReadPlayer(SQLite::Statement& row) {
    int column = 0;
    const auto next = [&] { return row.getColumn(column++); };
    return {
        .id = next().getString(),
        .displayName = next().getString(),
        .segment = next().getString(),
        .dataVersion = next().getUInt(),
        .lastLogin = next().getString(),
        .deactivated = next().getInt() != 0,
        .flaggedForDeletion = next().getInt() != 0,
        .registeredForPush = next().getInt() != 0,
    };
}

void RequirePlayer(bool exists, const std::string& player) {
    if (!exists) throw std::invalid_argument("There is no player " + player);
}

std::string Now() {
    return wire::FormatTime(engine::Clock::UtcNow());
}

bool IsEmptyOrSqlite(const fs::path& file) {
    constexpr std::string_view kSignature = "SQLite format 3";
    std::array<char, kSignature.size()> start{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(start.data(), start.size());
    // A file that cannot be opened also yields no characters and passes here; CheckFile then
    // catches it with access. A file shorter than the signature leaves zeros in the array and does
    // not match.
    return stream.gcount() == 0 || std::string_view(start.data(), start.size()) == kSignature;
}

}  // namespace

BackendStore::BackendStore(const fs::path& file, std::chrono::milliseconds patience) {
    // Made absolute first, because a bare file name has an empty parent path, which cannot be
    // created.
    fs::create_directories(fs::absolute(file).parent_path());
    database_ = engine::OpenDatabase(file);
    if (!database_->tableExists(kNewestTable)) {
        Atomically(Access::Write, [this] {
            // Asked under the write lock and before the schema runs: of two processes that open a
            // new file together only one fills in the defaults, and an older file keeps its own.
            const bool isNew = !database_->tableExists("players");
            database_->exec(kSchema);
            if (!isNew) return;
            SetTitleData("Bucket_Settings", kDefaultBucketSettings);
            SetTitleData("AppleJWT", SecureRandomHex(kClientSecretBytes));
        });
    }
    database_->setBusyTimeout(static_cast<int>(patience.count()));
}

BackendStore::~BackendStore() = default;

std::string BackendStore::CheckFile(const fs::path& file) {
    const auto problem = [&file](const char* what) { return fmt::format("The backend {} {}", file.string(), what); };
    std::error_code ignored;
    fs::path existing = fs::absolute(file, ignored);
    if (!existing.has_filename() || fs::is_directory(existing, ignored)) return problem("is a folder, not a file");
    if (fs::exists(existing, ignored)) {
        // Opening it would move it aside as a damaged database, and it is more likely a slip of the keyboard.
        if (!fs::is_regular_file(existing, ignored) || !IsEmptyOrSqlite(existing)) return problem("is not a database");
    } else {
        while (existing.has_relative_path() && !fs::exists(existing, ignored)) existing = existing.parent_path();
        // The walk up ends at the nearest thing that exists. For /data/a/b.db with only /data
        // present that is /data; were /data/a a plain file, the walk would end there and the
        // location be refused.
        if (!fs::is_directory(existing, ignored)) return problem("is not in a folder");
    }
    // Tests the file itself, or for a new file the nearest folder that exists.
    return access(existing.c_str(), R_OK | W_OK) == 0 ? "" : problem("cannot be written");
}

void BackendStore::Atomically(Access access, const std::function<void()>& work) {
    // SQLite refuses a BEGIN inside a transaction, so inner work joins the outer one and is
    // committed or undone with it.
    if (sqlite3_get_autocommit(database_->getHandle()) == 0) return work();  // Part of a transaction under way.

    // A writer takes its lock first: one that began by reading could not wait for another process.
    using enum SQLite::TransactionBehavior;
    SQLite::Transaction transaction(*database_, access == Access::Write ? IMMEDIATE : DEFERRED);
    // When work throws, commit is not reached, and the transaction's destructor rolls everything
    // back before the exception goes on.
    work();
    transaction.commit();
}

std::string BackendStore::CreatePlayer() {
    // The number is read here and used further down, so this needs a write transaction around it,
    // or another process could take the number in between.
    const std::int64_t number = database_->execAndGet("SELECT coalesce(max(number), 0) + 1 FROM players").getInt64();
    // A phone knows its account by the id alone, so another backend must not give out the same ones. The fork repeats
    // with the seed, and leaves the deals as they were.
    const std::uint64_t salt = engine::Random::generator->Fork().Range(0, std::numeric_limits<int>::max());
    // The salt fills the upper half and the number the lower, so pairs stay distinct while numbers
    // fit in 32 bits. The product wraps at 64 bits: with salt 0, number 1 gives D6E8FEB86659FD93
    // and number 2 gives ADD1FD70CCB3FB26. Zeros pad the text to 16 digits.
    std::string id = fmt::format("{:016X}", (salt << 32 | static_cast<std::uint64_t>(number)) * kIdScrambler);
    Change(*database_, "INSERT INTO players (number, id) VALUES (?, ?)", number, id);
    return id;
}

std::vector<BackendStore::Player> BackendStore::Players() const {
    std::vector<Player> players;
    auto rows = Query(*database_, std::string(kSelectPlayers) + "ORDER BY number");
    while (rows.executeStep()) players.push_back(ReadPlayer(rows));
    return players;
}

BackendStore::Player BackendStore::GetPlayer(const std::string& player) const {
    auto row = Query(*database_, std::string(kSelectPlayers) + "WHERE id = ?", player);
    RequirePlayer(row.executeStep(), player);
    return ReadPlayer(row);
}

bool BackendStore::SetDisplayName(const std::string& player, const std::string& name) {
    // A name that another player has breaks the UNIQUE rule; OR IGNORE then skips the row, so the
    // count is 0 and the answer false. An unknown player gives false too.
    return Change(*database_, "UPDATE OR IGNORE players SET display_name = ? WHERE id = ?", name, player) > 0;
}

void BackendStore::SetSegment(const std::string& player, const std::string& segment) {
    RequirePlayer(Change(*database_, "UPDATE players SET segment = ? WHERE id = ?", segment, player) > 0, player);
}

void BackendStore::SetPushToken(const std::string& player, const std::string& token) {
    Change(*database_, "UPDATE players SET push_token_digest = ? WHERE id = ?", Digest(token), player);
}

void BackendStore::FlagForDeletion(const std::string& player) {
    Change(*database_, "UPDATE players SET flagged_for_deletion = 1 WHERE id = ?", player);
}

void BackendStore::ClaimDeparture(const std::string& player, const std::string& successor) {
    // Only notes the claim; the player stays active until ConfirmDeparture finds proof. A
    // successor has one row, so a later claim replaces the earlier.
    Change(*database_, "REPLACE INTO departures (successor, player) VALUES (?, ?)", successor, player);
}

bool BackendStore::ConfirmDeparture(const std::string& successor) {
    // Matches when the successor now holds a login that the departing player has ever held. Say A
    // was once linked to subject F, and B has claimed A's departure: as soon as F is linked to B,
    // the query finds A. The kind is not compared, because past_identities keeps the subject
    // alone.
    const auto player = FirstText(Query(*database_,
                                        "SELECT departures.player FROM departures "
                                        "JOIN past_identities past ON past.player = departures.player "
                                        "JOIN identities ON identities.subject = past.subject "
                                        "WHERE successor = ?1 AND identities.player = ?1",
                                        successor));
    // The claim stays in place, so a later link can still confirm it.
    if (!player) return false;
    // A later login by that player undoes this, in RecordLogin.
    Change(*database_, "UPDATE players SET deactivated = 1 WHERE id = ?", *player);
    Change(*database_, "DELETE FROM departures WHERE successor = ?", successor);
    return true;
}

std::map<std::string, BackendStore::StoredValue> BackendStore::PlayerData(const std::string& player) const {
    std::map<std::string, StoredValue> data;
    auto rows = Query(*database_, "SELECT key, value, last_updated FROM player_data WHERE player = ?", player);
    while (rows.executeStep()) {
        data[rows.getColumn(0).getString()] = {rows.getColumn(1).getString(), rows.getColumn(2).getString()};
    }
    return data;
}

std::uint32_t BackendStore::SetPlayerData(const std::string& player, const UserDataChanges& changes) {
    std::uint32_t version = 0;
    Atomically(Access::Write, [&] {
        // Counts once per call, however many keys change: from version 4, three changes lead to 5.
        // For an unknown player no row is updated and GetPlayer throws, so no data is written.
        Change(*database_, "UPDATE players SET data_version = data_version + 1 WHERE id = ?", player);
        version = GetPlayer(player).dataVersion;
        for (const auto& [key, value] : changes) {
            // A change without a value deletes the key, while an empty text is stored.
            if (value) {
                Change(*database_, "REPLACE INTO player_data VALUES (?, ?, ?, ?)", player, key, *value, Now());
            } else {
                Change(*database_, "DELETE FROM player_data WHERE player = ? AND key = ?", player, key);
            }
        }
    });
    return version;
}

std::map<std::string, std::string> BackendStore::TitleData() const {
    std::map<std::string, std::string> data;
    auto rows = Query(*database_, "SELECT key, value FROM title_data");
    while (rows.executeStep()) data[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    return data;
}

void BackendStore::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    if (value) {
        Change(*database_, "REPLACE INTO title_data VALUES (?, ?)", key, *value);
    } else {
        Change(*database_, "DELETE FROM title_data WHERE key = ?", key);
    }
}

std::optional<std::string> BackendStore::PlayerOf(const Identity& identity) const {
    return FirstText(Query(*database_, "SELECT player FROM identities WHERE kind = ? AND subject = ?", identity.kind,
                           identity.subject));
}

std::vector<BackendStore::Identity> BackendStore::IdentitiesOf(const std::string& player) const {
    std::vector<Identity> identities;
    auto rows =
        Query(*database_, "SELECT kind, subject FROM identities WHERE player = ? ORDER BY recency DESC", player);
    while (rows.executeStep()) identities.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString()});
    return identities;
}

void BackendStore::Link(const std::string& player, const Identity& identity) {
    // Replacing deletes the old row and inserts one with a higher recency. It also takes the
    // identity from whichever player had it, so the caller has to check the owner first.
    Change(*database_, "REPLACE INTO identities (kind, subject, player) VALUES (?, ?, ?)", identity.kind,
           identity.subject, player);
    // Unlink leaves this row, so ConfirmDeparture can still recognise a login that was given up.
    Change(*database_, "INSERT OR IGNORE INTO past_identities VALUES (?, ?)", player, identity.subject);
}

void BackendStore::Unlink(const Identity& identity) {
    Change(*database_, "DELETE FROM identities WHERE kind = ? AND subject = ?", identity.kind, identity.subject);
}

void BackendStore::RecordLogin(const std::string& player, const std::string& ticket, const std::string& entityToken) {
    Change(*database_, "UPDATE players SET last_login = ?, deactivated = 0 WHERE id = ?", Now(), player);
    Change(*database_, "INSERT INTO sessions (ticket_digest, entity_token_digest, player) VALUES (?, ?, ?)",
           Digest(ticket), Digest(entityToken), player);
    // Keeps the player's newest 100 sessions: with 101, the one with the lowest number goes, and
    // its ticket no longer leads to a player. SQLite takes OFFSET only after a LIMIT, and -1
    // stands for no limit.
    Change(*database_,
           "DELETE FROM sessions WHERE number IN "
           "(SELECT number FROM sessions WHERE player = ? ORDER BY number DESC LIMIT -1 OFFSET ?)",
           player, kSessionsPerPlayer);
}

std::optional<std::string> BackendStore::PlayerOfTicket(const std::string& ticket) const {
    return FirstText(Query(*database_, "SELECT player FROM sessions WHERE ticket_digest = ?", Digest(ticket)));
}

std::optional<std::string> BackendStore::PlayerOfEntityToken(const std::string& entityToken) const {
    return FirstText(
        Query(*database_, "SELECT player FROM sessions WHERE entity_token_digest = ?", Digest(entityToken)));
}

// Gives SHA-256 as 64 lower-case hex digits. The same secret always gives the same text, which is
// what lets lookups compare digests; with another format the stored devices and sessions would no
// longer be found.
std::string BackendStore::Digest(const std::string& secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform::local
