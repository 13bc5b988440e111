#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace platform {

/// Names and values in the order they are sent: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    /// Real seconds for the whole exchange; 0 waits for as long as the connection lasts.
    float timeoutSeconds = 0;

    static HttpRequest Get(std::string url, float timeoutSeconds = 0);
    static HttpRequest PostJson(std::string url, std::string json, float timeoutSeconds = 0);
    /// Escapes the fields, and sends them as "application/x-www-form-urlencoded".
    static HttpRequest PostForm(std::string url, const HttpFields& fields, float timeoutSeconds = 0);

    /// Header names ignore case. Empty for a missing header.
    std::string Header(std::string_view name) const;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why no answer came.
    std::string networkError;

    static HttpResponse NetworkError(std::string reason) { return {.networkError = std::move(reason)}; }

    /// Whether an answer came, with a status of the two hundreds.
    bool Succeeded() const { return status / 100 == 2; }
    /// The network error or the failing status; empty on success. It quotes neither side, so it is safe to log.
    std::string ErrorText() const;
};

/// Sends web requests without ever blocking a frame. Redirects are not followed.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Calls `onDone` once, in a later frame.
    virtual void Send(HttpRequest request, engine::Callback<const HttpResponse&> onDone) = 0;
};

}  // namespace platform
