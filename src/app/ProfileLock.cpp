#include "app/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
    std::error_code error;
    create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) descriptor_ = open(folder.c_str(), O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error("Cannot write to the profile " + folder.string() + ": " + error.message());
    }

    // The system drops the lock with the process, so a game that was killed leaves none behind.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw std::runtime_error("The profile " + folder.string() + " is in use by another game");
    }
}

ProfileLock::~ProfileLock() {
    close(descriptor_);
}
