#include "platform/local/LocalInternet.h"

#include "engine/core/Dispatcher.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/http/Url.h"

namespace platform::local {

void LocalInternet::StandInAt(const std::string& address, HttpClient& standIn) {
    const auto url = Url::Parse(address);
    // The added dot lets example.com itself pass, but not myexample.com. Other addresses get no
    // route.
    if (url && ('.' + url->host).ends_with(".example.com")) routes_.push_back({address, &standIn});
}

void LocalInternet::Send(HttpRequest request, engine::Callback<const HttpResponse&> onDone) {
    for (const Route& route : routes_) {
        if (request.url.starts_with(route.address)) return route.standIn->Send(std::move(request), std::move(onDone));
    }
    if (Get<Device>().IsInternetReachable()) return network_.Send(std::move(request), std::move(onDone));
    // Posted, so that the callback does not run inside `Send`.
    engine::Dispatcher::Post({engine::wholeRun, [onDone] { onDone(HttpResponse::NetworkError("No connection")); }});
}

}  // namespace platform::local
