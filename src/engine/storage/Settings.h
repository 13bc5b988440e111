#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The stored settings: each key holds one integer, float or text. Getting a key that is missing, or that holds
/// another type, gives the fallback.
///
/// Reads come from memory. The changes of a frame reach the disk as one transaction, so a game that is killed comes
/// back as it was at the end of some frame.
class Settings {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// The entry as text whatever its type; empty for a missing key.
    static std::string Describe(std::string_view key);

    /// A file that is not a database is moved aside, with a warning. Throws when there is no way to keep settings.
    static void Open(const std::filesystem::path& file);
    /// Writes the changes so far. A failure is logged and the changes are kept for the next try.
    static bool Commit();
    /// The same, but waits until they would survive a power cut: for a promise that is about to be made to others.
    static bool CommitDurably();
};

}  // namespace engine
