/*
 * Runs the backend as a child process and takes its address from the first line it prints.
 */
#include "support/BackendServer.h"

#include <csignal>
#include <stdexcept>

BackendServer::BackendServer(const std::filesystem::path& database)
    : tool_({"--backend", database, "serve", "--port", "0"}), address_(tool_.ReadLine()) {
    if (!address_.starts_with("http://")) throw std::runtime_error("The backend did not start: " + address_);
    // ReadLine keeps the line break.
    address_.pop_back();
}

void BackendServer::SetFrozen(bool frozen) const {
    tool_.Signal(frozen ? SIGSTOP : SIGCONT);
}

int BackendServer::Stop() {
    tool_.Signal(SIGTERM);
    // A frozen process cannot act on SIGTERM until it continues.
    SetFrozen(false);
    return tool_.Finish().status;
}
