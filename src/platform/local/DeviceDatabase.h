#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

namespace platform::local {

/// device.db: what a phone would remember outside the game. It holds the tables of all the stand-ins.
class DeviceDatabase {
public:
    explicit DeviceDatabase(const std::filesystem::path& file);
    ~DeviceDatabase();

    SQLite::Database& Sql() const { return *database_; }

    /// A single named text, for what needs no table. Empty when it was never set.
    std::string Get(const std::string& key) const;
    void Set(const std::string& key, const std::string& value);

private:
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace platform::local
