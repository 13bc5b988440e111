/*
 * Keeps the settings in a map in memory and saves them to an SQLite table. Open loads the table
 * into the map; after that, getters and setters touch memory alone, and a real change notes its
 * key. Commit writes the noted keys in one transaction and forgets them once it has gone through.
 * With no file open, Attempt does no work and reports success, and the noted keys stay.
 */
#include "engine/storage/Settings.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

/// The settings' table. SQLite keeps each value's own type.
class SettingsFile {
public:
    explicit SettingsFile(const std::filesystem::path& file)
        : database_(OpenWithTable(file)),
          write_(*database_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
          erase_(*database_, "DELETE FROM settings WHERE key = ?") {}

    template <class Map>
    void ReadInto(Map& values) {
        SQLite::Statement rows(*database_, "SELECT key, value FROM settings");
        while (rows.executeStep()) {
            const std::string key = rows.getColumn(0).getString();
            const SQLite::Column value = rows.getColumn(1);
            // An integer too large for int falls through to text: 3000000000 is kept as
            // "3000000000", and GetInt then gives its fallback. A null row is left out.
            if (value.isInteger() && std::in_range<int>(value.getInt64())) {
                values[key] = value.getInt();
            } else if (value.isFloat()) {
                values[key] = static_cast<float>(value.getDouble());
            } else if (!value.isNull()) {
                values[key] = value.getString();
            }
        }
    }

    // A null value deletes the key's row.
    void Write(const std::string& key, const Value* value) {
        SQLite::Statement& statement = value ? write_ : erase_;
        // After a failed exec, a reset reports the same error again. tryReset returns it instead
        // of throwing, so a retry can go on.
        statement.tryReset();
        statement.bind(1, key);
        if (value) std::visit([&statement](const auto& typed) { statement.bind(2, typed); }, *value);
        statement.exec();
    }

    SQLite::Database& Sql() { return *database_; }

private:
    static std::unique_ptr<SQLite::Database> OpenWithTable(const std::filesystem::path& file) {
        auto database =
            OpenDatabase(file, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // A frame never waits for a lock; the next one tries again.
        database->setBusyTimeout(0);
        return database;
    }

    // Declared before the statements, which are prepared on it and must be destroyed before it
    // closes.
    std::unique_ptr<SQLite::Database> database_;
    SQLite::Statement write_;
    SQLite::Statement erase_;
};

struct Store {
    std::map<std::string, Value, std::less<>> values;
    // Keys without values: Commit looks each one up as it writes. A key set five times between
    // commits costs one write of the last value, and a deleted key is not found, so its row is
    // erased.
    std::set<std::string, std::less<>> changed;
    std::optional<SettingsFile> file;
    bool failing = false;

    const Value* Find(std::string_view key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : &entry->second;
    }

    template <class T, class Fallback>
    T Get(std::string_view key, Fallback fallback) const {
        // get_if gives null for a null pointer as well as for another type, so both cases end in
        // the fallback. Nothing is converted: a stored integer 1 read as a float gives the
        // fallback.
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : T(fallback);
    }

    void Set(std::string_view key, Value value) {
        const Value* present = Find(key);
        // Variants of different types are unequal, so a float 1 set over an integer 1 counts as a
        // change.
        if (present && *present == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        changed.emplace(key);
    }

    /// A run of failures is logged once, not once a frame.
    template <class Work>
    bool Attempt(Work work) {
        try {
            if (file) work(*file);
            failing = false;
        } catch (const std::exception& error) {
            if (!std::exchange(failing, true)) Log::Error("Could not save the settings; will retry: {}", error.what());
        }
        return !failing;
    }
};
Static<Store> store;

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
    return store->Get<int>(key, fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    return store->Get<float>(key, fallback);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return store->Get<std::string>(key, fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    store->Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    store->Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    store->Set(key, std::string(value));
}

bool Settings::HasKey(std::string_view key) {
    return store->Find(key) != nullptr;
}

void Settings::DeleteKey(std::string_view key) {
    // A key that was not there is not noted, so deleting it causes no write.
    if (store->values.erase(std::string(key)) > 0) store->changed.emplace(key);
}

std::string Settings::Describe(std::string_view key) {
    const Value* value = store->Find(key);
    return value ? std::visit([](const auto& typed) { return fmt::format("{}", typed); }, *value) : "";
}

void Settings::Open(const std::filesystem::path& file) {
    // Stored values replace those already in memory under the same key. Loading bypasses Set, so
    // it notes no key as changed.
    store->file.emplace(file).ReadInto(store->values);
}

bool Settings::Commit() {
    if (store->changed.empty()) return true;
    return store->Attempt([](SettingsFile& file) {
        // Unless committed, the transaction rolls back when it is destroyed. The keys are cleared
        // last, so an error at any step before that keeps them all for the next try.
        SQLite::Transaction transaction(file.Sql());
        for (const std::string& key : store->changed) file.Write(key, store->Find(key));
        transaction.commit();
        store->changed.clear();
    });
}

// The database runs with synchronous = NORMAL, under which a commit in WAL mode need not sync the
// log. The checkpoint therefore runs even when no key has changed, since an earlier Commit may
// still be unsynced. It is skipped when Commit fails.
bool Settings::CommitDurably() {
    // A checkpoint begins by syncing the write-ahead log.
    return Commit() && store->Attempt([](SettingsFile& file) { file.Sql().exec("PRAGMA wal_checkpoint(PASSIVE)"); });
}

}  // namespace engine
