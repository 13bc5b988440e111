/*
 * Opens the database that the local services share, creates its tables, and offers a small store
 * of named texts on top. Get and Set use the facts table; the other tables are reached through
 * Sql.
 */
#include "platform/local/DeviceDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include "engine/storage/Database.h"
#include "platform/local/LocalAnalytics.h"

namespace platform::local {
namespace {

// The placeholder takes LocalAnalytics::kMaxEvents. With 2000, inserting event 2001 deletes ids up
// to 1 and keeps 2 to 2001. "IF NOT EXISTS" leaves an existing trigger alone, so a new limit does
// not reach a database that already has one.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS facts (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS store_transactions (
        id TEXT PRIMARY KEY, product TEXT NOT NULL, finished INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS notifications (
        id INTEGER PRIMARY KEY, channel TEXT, title TEXT, text TEXT, fire_ticks INTEGER, color INTEGER, icon TEXT,
        cancel_when_tapped INTEGER);
    CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY, name TEXT NOT NULL, parameters TEXT NOT NULL);
    CREATE TRIGGER IF NOT EXISTS drop_oldest_analytics_event AFTER INSERT ON analytics_events
        BEGIN DELETE FROM analytics_events WHERE id <= new.id - {}; END;
)";

}  // namespace

DeviceDatabase::DeviceDatabase(const std::filesystem::path& file)
    : database_(engine::OpenDatabase(file, fmt::format(kSchema, LocalAnalytics::kMaxEvents))) {}

DeviceDatabase::~DeviceDatabase() = default;

std::string DeviceDatabase::Get(const std::string& key) const {
    SQLite::Statement query(*database_, "SELECT value FROM facts WHERE key = ?");
    query.bind(1, key);
    // A missing key and a stored empty text look the same to the caller.
    return query.executeStep() ? query.getColumn(0).getString() : "";
}

void DeviceDatabase::Set(const std::string& key, const std::string& value) {
    // The key is the primary key, so a second write replaces the row. A failed write throws.
    SQLite::Statement write(*database_, "INSERT OR REPLACE INTO facts (key, value) VALUES (?, ?)");
    write.bind(1, key);
    write.bind(2, value);
    write.exec();
}

}  // namespace platform::local
