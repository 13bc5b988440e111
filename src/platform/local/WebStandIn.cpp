/*
 * Records each request, starts its timeout, and then answers with a failure, a prepared answer or
 * what the service replies.
 */
#include "platform/local/WebStandIn.h"

#include <memory>
#include <utility>

#include "engine/core/Dispatcher.h"

namespace platform::local {
namespace {

constexpr std::size_t kRememberedRequests = 256;

}  // namespace

void WebStandIn::Send(HttpRequest request, engine::Callback<const HttpResponse&> onDone) {
    if (requests_.size() == kRememberedRequests) requests_.pop_front();
    requests_.push_back(request);

    // The answer and the timeout race, and only the first is heard.
    const auto finish = [waiting = std::make_shared<decltype(onDone)>(std::move(onDone))](
                            const HttpResponse& response) { std::exchange(*waiting, nullptr)(response); };
    // A timeout of zero or less sets no limit, so a held answer can wait for Release however long.
    if (request.timeoutSeconds > 0) {
        engine::Dispatcher::Post({this, [finish] { finish(HttpResponse::NetworkError("Timeout was reached")); }},
                                 request.timeoutSeconds);
    }

    // All three kinds of answer pass through Answer, so a Serve that replies at once is still
    // heard in a later frame.
    const auto reply = [this, finish](const HttpResponse& response) { Answer(std::bind_front(finish, response)); };
    if (Fails()) return reply(HttpResponse::NetworkError("No connection"));
    if (const auto answer = std::exchange(nextAnswer_, std::nullopt)) return reply(*answer);
    Serve(request, reply);
}

}  // namespace platform::local
