#include "platform/local/DeviceDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/storage/Database.h"

namespace platform::local {

DeviceDatabase::DeviceDatabase(const std::filesystem::path& file) : database_(engine::OpenDatabase(file)) {
    database_->exec("CREATE TABLE IF NOT EXISTS facts (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
}

DeviceDatabase::~DeviceDatabase() = default;

std::string DeviceDatabase::Get(const std::string& key) const {
    SQLite::Statement query(*database_, "SELECT value FROM facts WHERE key = ?");
    query.bind(1, key);
    return query.executeStep() ? query.getColumn(0).getString() : "";
}

void DeviceDatabase::Set(const std::string& key, const std::string& value) {
    SQLite::Statement write(*database_, "INSERT OR REPLACE INTO facts (key, value) VALUES (?, ?)");
    write.bind(1, key);
    write.bind(2, value);
    write.exec();
}

}  // namespace platform::local
