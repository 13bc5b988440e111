#pragma once

#include <memory>
#include <vector>

#include "platform/http/Http.h"

namespace platform {

/// The real network, polled once a frame. It verifies certificates, bounds the size of an answer, and refuses plain
/// http beyond loopback. Nothing is set up before the first request.
class CurlHttpClient : public HttpClient, public engine::Owner {
public:
    enum class Pacing {
        NeverWait,
        /// For a headless run, whose frames take no time: a minute of play would be over before the quickest server
        /// had answered. While a request is young, each frame gives it the time that a frame takes in a window.
        WaitForAnswers,
    };

    explicit CurlHttpClient(Pacing pacing = Pacing::NeverWait);
    ~CurlHttpClient() override;

    void Send(HttpRequest request, engine::Callback<const HttpResponse&> onDone) override;

private:
    struct Library;
    struct Transfer;

    void Poll();

    Pacing pacing_;
    std::unique_ptr<Library> library_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
