#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The phone's secure store for credentials. It outlives a re-install of the game.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    /// Empty for a missing key.
    virtual std::string Get(std::string_view key) const = 0;
    /// An empty value removes the key. False when the value could not be stored, and will last for this run only.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
};

}  // namespace platform
