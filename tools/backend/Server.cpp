#include "Server.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "platform/local/backend/LocalBackend.h"

namespace {

using platform::HttpRequest;
using platform::local::LocalBackend;

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 1 << 20;

void Respond(const platform::HttpResponse& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

int Bind(httplib::Server& server, int port) {
    // The library's default would let a second server share the port, each with its own players.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? server.bind_to_any_port(kHost) : server.bind_to_port(kHost, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}; is the port in use?", kHost, port));
    return bound;
}

/// From here on these signals wait for `sigwait`, also in the threads that are yet to start.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

void Serve(platform::local::BackendStore& store, int port) {
    httplib::Server server;
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kMaxRequestBytes);
    // An idle connection would keep one of the few threads from everybody else.
    server.set_keep_alive_max_count(1);

    const std::string address = fmt::format("http://{}:{}", kHost, Bind(server, port));
    std::mutex oneAtATime;
    server.Post("/(Client|CloudScript)/\\w{1,64}", [&](const httplib::Request& request, httplib::Response& response) {
        const HttpRequest call{HttpRequest::Method::Post,
                               address + request.path,
                               {request.headers.begin(), request.headers.end()},
                               request.body};
        const std::scoped_lock lock(oneAtATime);
        Respond(LocalBackend(store).Handle(call), response);
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return;
        const platform::BackendError error{platform::BackendErrorCode::InvalidParams, "That is not a backend call"};
        Respond(LocalBackend::ErrorEnvelope(response.status, error), response);
    });

    const sigset_t stopSignals = BlockStopSignals();
    std::atomic<bool> failed = false;
    const std::jthread listener([&] {
        failed = !server.listen_after_bind();
        if (failed) kill(getpid(), SIGTERM);
    });
    // Stopping a server that has not started yet would do nothing.
    while (!server.is_running() && !failed) std::this_thread::yield();
    fmt::print("{}\n", address);
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    if (failed) throw std::runtime_error("The server can accept no more connections");
    server.stop();
}
