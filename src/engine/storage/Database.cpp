#include "engine/storage/Database.h"

#include <chrono>
#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;
constexpr int kRetryMs = 10;

/// SQLite does not wait for the lock that this needs, and two processes may be creating the same file.
void SwitchToWal(SQLite::Database& database) {
    constexpr const char* kSwitch = "PRAGMA journal_mode = WAL";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds{kBusyTimeoutMs};
    while (database.tryExec(kSwitch) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
        sqlite3_sleep(kRetryMs);
    }
    database.exec(kSwitch);  // Throws whatever still stands in the way.
}

/// SQLite's own check passes a table whose definition is damaged but still parses. Compiling a statement that names
/// every column does not, and also compiles the table's triggers.
void CheckColumns(SQLite::Database& database, const std::string& schema) {
    SQLite::Database model(":memory:", SQLite::OPEN_READWRITE);
    model.exec(schema);
    SQLite::Statement tables(
        model, "SELECT t.name, group_concat(c.name) FROM sqlite_schema t, pragma_table_info(t.name) c GROUP BY t.name");
    while (tables.executeStep()) {
        const SQLite::Statement probe(
            database, fmt::format("INSERT INTO {0} SELECT {1} FROM {0}", tables.getColumn(0).getString(),
                                  tables.getColumn(1).getString()));
    }
}

/// Null for a file that is no sound database.
std::unique_ptr<SQLite::Database> OpenIfSound(const fs::path& file, const std::string& schema) {
    try {
        auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                           kBusyTimeoutMs);
        // The quick check does not compare an index with its table, and a damaged index refuses writes later.
        if (database->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") return nullptr;
        SwitchToWal(*database);
        // SQLite opens a write-protected file without a word; taking the write lock finds that out now.
        database->exec("PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE; COMMIT");
        database->exec(schema);
        CheckColumns(*database, schema);
        return database;
    } catch (const SQLite::Exception& error) {
        // The statements above are right for any sound file, so a plain error is the file's too.
        const int code = error.getErrorCode();
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR) return nullptr;
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
    }
}

void MoveAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);

    for (const char* part : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + part)) fs::rename(file.string() + part, aside + part);
    }
    Log::Warning("{} is not a sound database; it has been moved to {}", file.string(), aside);
}

}  // namespace

std::unique_ptr<SQLite::Database> OpenDatabase(const fs::path& file, const std::string& schema) {
    if (auto database = OpenIfSound(file, schema)) return database;
    MoveAside(file);
    if (auto database = OpenIfSound(file, schema)) return database;
    throw std::runtime_error("Cannot create " + file.string());
}

}  // namespace engine
