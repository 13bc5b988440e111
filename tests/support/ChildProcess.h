#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

/// A run of one of our programs. It is killed with this object, or with the test.
class ChildProcess {
public:
    /// `name` is a file beside the test program.
    ChildProcess(const char* name, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// To its input. Nothing happens once it has ended.
    void Write(std::string_view text) const;
    /// The next line of its output and its errors, with the line break; empty once it has ended.
    std::string ReadLine();
    /// A SIGSTOP returns once the process has stopped.
    void Signal(int signal) const;

    struct Outcome {
        /// -1 when a signal ended it.
        int status;
        std::string output;
    };
    /// Ends its input, and waits for its end.
    Outcome Finish();

private:
    pid_t process_ = 0;
    int input_ = -1;
    std::FILE* output_ = nullptr;
};
