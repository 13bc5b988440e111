/*
 * Runs the game as a child process and talks to it over one socket, which serves as its standard
 * input and output. Every Send ends with a command that prints a line, and AwaitAnswer blocks
 * until a line arrives, so the two must be called in pairs.
 */
#include "program/RunningGame.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

RunningGame::RunningGame(const std::filesystem::path& profile, std::vector<std::string> options) {
    // The game is expected beside the running benchmark, whatever the working directory is.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cardhall");
    options.insert(options.begin(), {program, "--profile", profile, "--seed", "1", "--script", "-"});
    // These point into the strings of options, which must not change until the spawn.
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("Cannot make a socket");
    connection_ = ends[0];
    // Sent ahead, so that the game does not wait for it.
    Send("");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, a read would never report that the game has ended.
    close(ends[1]);
    AwaitAnswer();
}

RunningGame::~RunningGame() {
    // Closing first ends the game's input; waiting first could block forever.
    close(connection_);
    waitpid(process_, nullptr, 0);
}

void RunningGame::Play(const std::string& script) {
    Send(script);
    AwaitAnswer();
}

void RunningGame::Send(const std::string& script) const {
    const std::string lines = script + "\nprint COINS\n";
    // Without the flag, writing to a game that has ended would kill this process by SIGPIPE.
    send(connection_, lines.data(), lines.size(), MSG_NOSIGNAL);
}

void RunningGame::AwaitAnswer() const {
    for (char byte = 0; byte != '\n';) {
        if (read(connection_, &byte, 1) != 1) throw std::runtime_error("The game has ended");
    }
}
