#pragma once

#include <filesystem>
#include <map>

#include "platform/KeyStore.h"

namespace platform::local {

/// A key store in a file that only its owner can read. A write replaces the file whole, or not at all; a file that
/// cannot be understood is moved aside, with a warning.
class LocalKeyStore : public KeyStore {
public:
    explicit LocalKeyStore(std::filesystem::path file);

    std::string Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;

private:
    std::string Encode() const;

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform::local
