#pragma once

#include <deque>
#include <optional>

#include "platform/http/Http.h"
#include "platform/local/StandIn.h"

namespace platform::local {

/// A stand-in that is reached over HTTP. A request that fails never reaches the service; an answer that is held for
/// longer than the request's timeout is lost, as it would be on a network.
class WebStandIn : public StandIn, public HttpClient {
public:
    void Send(HttpRequest request, engine::Callback<const HttpResponse&> onDone) final;

    /// The next request that does not fail gets this answer, in place of the service's.
    void AnswerNext(HttpResponse response) { nextAnswer_ = std::move(response); }
    /// The most recent requests, the oldest first, also those that failed.
    const std::deque<HttpRequest>& Requests() const { return requests_; }

protected:
    using Reply = std::function<void(const HttpResponse&)>;

    /// Calls `reply` at once, later or never.
    virtual void Serve(const HttpRequest& request, Reply reply) = 0;

private:
    std::optional<HttpResponse> nextAnswer_;
    std::deque<HttpRequest> requests_;
};

}  // namespace platform::local
