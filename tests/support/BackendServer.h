#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

/// A run of the program cardhall-backend. It is killed with this object, or with the test.
class BackendTool {
public:
    explicit BackendTool(std::vector<std::string> arguments);
    BackendTool(const BackendTool&) = delete;
    ~BackendTool();

    /// The next line of its output and its errors, with the line break; empty once it has ended.
    std::string ReadLine();
    void Signal(int signal) const;

    struct Outcome {
        /// -1 when a signal ended it.
        int status;
        std::string output;
    };
    /// Waits for its end.
    Outcome Finish();

private:
    pid_t process_ = 0;
    std::FILE* output_ = nullptr;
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
