#pragma once

#include <filesystem>

/// Creates a profile folder if need be, and keeps every other game out of it for as long as it lives.
class ProfileLock {
public:
    /// Throws when the folder cannot be written or is in use.
    explicit ProfileLock(const std::filesystem::path& folder);
    ProfileLock(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    int descriptor_ = -1;
};
