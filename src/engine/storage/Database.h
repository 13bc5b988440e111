#pragma once

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace engine {

/// Opens an SQLite file in WAL mode, creating it if need be. A file that is not a sound database is moved aside, never
/// deleted, with a warning. Throws when the file cannot be opened for writing.
std::unique_ptr<SQLite::Database> OpenDatabase(const std::filesystem::path& file);

}  // namespace engine
