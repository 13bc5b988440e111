/*
 * Keeps the values in a map, and mirrors it in a file as one form-encoded line. The file is read
 * once, in the constructor; after that `Get` looks only at the map, and each `Set` writes the file
 * anew.
 */
#include "platform/local/LocalKeyStore.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/http/Url.h"

namespace platform::local {
namespace {

namespace fs = std::filesystem;

// The draft lies beside the file, hence on the same file system, where rename swaps it in as one
// step.
bool ReplaceFile(const fs::path& file, std::string_view contents) {
    // mkstemp makes the file owner-only from its first byte.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    // Synced before the rename, lest a power cut leave the new name with incomplete contents.
    const bool written =
        write(descriptor, contents.data(), contents.size()) == std::ssize(contents) && fsync(descriptor) == 0;
    // `close` comes first in the condition, so that the descriptor is released even after a failed
    // write.
    if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

}  // namespace

LocalKeyStore::LocalKeyStore(fs::path file) : file_(std::move(file)) {
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) return;

    std::ifstream stream(file_);
    std::string line;
    std::getline(stream, line);
    for (auto& [key, value] : DecodeForm(line)) values_[key] = std::move(value);
    // Any line decodes to something, so the test of a sound file is that we would have written it.
    if (stream.good() && line + '\n' == Encode()) {
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, ignored);
        return;
    }

    values_.clear();
    const fs::path aside = file_.string() + ".corrupt";
    fs::rename(file_, aside, ignored);
    engine::Log::Warning("The key store cannot be read, and starts empty. The old one is kept as {}", aside.string());
}

std::string LocalKeyStore::Get(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? "" : entry->second;
}

bool LocalKeyStore::Set(std::string_view key, std::string_view value) {
    if (value.empty()) {
        values_.erase(std::string(key));
    } else {
        values_[std::string(key)] = value;
    }
    // When this fails, the map still holds the new value, and the next write that succeeds
    // includes it.
    if (ReplaceFile(file_, Encode())) return true;
    engine::Log::Error("The key store {} cannot be written", file_.string());
    return false;
}

std::string LocalKeyStore::Encode() const {
    // The map is sorted, so equal values give equal text, as the constructor's comparison needs.
    return EncodeForm({values_.begin(), values_.end()}) + '\n';
}

}  // namespace platform::local
