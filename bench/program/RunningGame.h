#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

/// The real program in a process of its own, playing the script lines that it is sent.
class RunningGame {
public:
    /// Returns once the first frame has been shown.
    RunningGame(const std::filesystem::path& profile, std::vector<std::string> options);
    RunningGame(const RunningGame&) = delete;
    ~RunningGame();

    /// Returns once the lines have been played. Throws if the game has ended instead.
    void Play(const std::string& script);

    pid_t Process() const { return process_; }

private:
    void Send(const std::string& script) const;
    void AwaitAnswer() const;

    int connection_ = -1;
    pid_t process_ = 0;
};
