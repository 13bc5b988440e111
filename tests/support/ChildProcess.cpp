/*
 * Starts a program from the test binary's folder, with a socket as its input and one pipe for its
 * output and errors. Finish collects the exit status and sets `process_` to 0, after which Signal
 * does nothing; the destructor can therefore follow an earlier Finish.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(const char* name, std::vector<std::string> arguments) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    // The pointers lead into `program` and `arguments`, which must stay unchanged until execv.
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // Unlike a pipe, a socket can be written to after the program's end without a signal.
    int input[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0 ||
        (process_ = fork()) < 0) {
        throw std::runtime_error("Cannot start " + program);
    }
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input[0], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execv(argv.front(), argv.data());
        // Reached only when execv fails. The message goes into the pipe, so the test reads it as
        // output.
        perror(argv.front());
        _exit(EXIT_FAILURE);
    }
    close(input[0]);
    // If the parent kept this end open, ReadLine would never meet the end of the output.
    close(ends[1]);
    input_ = input[1];
    output_ = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Finish();
    close(input_);
    std::fclose(output_);
}

void ChildProcess::Write(std::string_view text) const {
    send(input_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    // A last line without a break is returned as it is.
    for (int c; !line.ends_with('\n') && (c = std::fgetc(output_)) != EOF;) line += static_cast<char>(c);
    return line;
}

void ChildProcess::Signal(int signal) const {
    if (process_ <= 0 || kill(process_, signal) != 0 || signal != SIGSTOP) return;
    // The signal is only pending when kill returns: a thread on another core could still answer a request.
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(process_), &info, WSTOPPED);
}

ChildProcess::Outcome ChildProcess::Finish() {
    shutdown(input_, SHUT_WR);
    Outcome outcome{.status = -1};
    // Output is drained before the wait, because a program blocked on a full pipe would never
    // exit.
    for (std::string line; !(line = ReadLine()).empty();) outcome.output += line;
    int status = 0;
    // The id is cleared because the system may reuse it once the process has been waited for.
    if (process_ > 0 && waitpid(std::exchange(process_, 0), &status, 0) > 0 && WIFEXITED(status)) {
        outcome.status = WEXITSTATUS(status);
    }
    return outcome;
}
