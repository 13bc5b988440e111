#include "support/BackendServer.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

BackendTool::BackendTool(std::vector<std::string> arguments) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cardhall-backend");
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (process_ = fork()) < 0) throw std::runtime_error("Cannot start " + program);
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execv(argv.front(), argv.data());
        perror(argv.front());
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
}

BackendTool::~BackendTool() {
    Signal(SIGKILL);
    Finish();
    std::fclose(output_);
}

std::string BackendTool::ReadLine() {
    std::string line;
    for (int c; !line.ends_with('\n') && (c = std::fgetc(output_)) != EOF;) line += static_cast<char>(c);
    return line;
}

void BackendTool::Signal(int signal) const {
    if (process_ > 0) kill(process_, signal);
}

BackendTool::Outcome BackendTool::Finish() {
    Outcome outcome{.status = -1};
    for (std::string line; !(line = ReadLine()).empty();) outcome.output += line;
    int status = 0;
    if (process_ > 0 && waitpid(std::exchange(process_, 0), &status, 0) > 0 && WIFEXITED(status)) {
        outcome.status = WEXITSTATUS(status);
    }
    return outcome;
}

BackendServer::BackendServer(const std::filesystem::path& database)
    : tool_({"--backend", database, "serve", "--port", "0"}), address_(tool_.ReadLine()) {
    if (!address_.starts_with("http://")) throw std::runtime_error("The backend did not start: " + address_);
    address_.pop_back();
}

void BackendServer::SetFrozen(bool frozen) const {
    tool_.Signal(frozen ? SIGSTOP : SIGCONT);
}

int BackendServer::Stop() {
    tool_.Signal(SIGTERM);
    SetFrozen(false);
    return tool_.Finish().status;
}
