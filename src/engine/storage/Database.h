#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

namespace engine {

/// Opens an SQLite file in WAL mode, creating it if need be. A file that is not a sound database is moved aside, never
/// deleted, with a warning. Throws when the file cannot be opened for writing.
///
/// `schema` creates the tables that are missing. A table with other columns makes the file unsound, so new columns need
/// a new table.
std::unique_ptr<SQLite::Database> OpenDatabase(const std::filesystem::path& file, const std::string& schema = {});

}  // namespace engine
