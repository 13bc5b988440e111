#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

/// A run of the program cardhall-backend.
class BackendTool : public ChildProcess {
public:
    explicit BackendTool(std::vector<std::string> arguments) : ChildProcess("cardhall-backend", std::move(arguments)) {}
};

/// `cardhall-backend serve` on a free port: `TestGame game({.backend = server.Address()})`.
class BackendServer {
public:
    /// Returns once it is listening.
    explicit BackendServer(const std::filesystem::path& database);

    const std::string& Address() const { return address_; }
    /// A frozen server still accepts connections, but answers none.
    void SetFrozen(bool frozen) const;
    /// Connections are refused from now on. Returns its exit status.
    int Stop();

private:
    BackendTool tool_;
    std::string address_;
};
