#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace platform {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpBadRequest = 400;
inline constexpr int kHttpUnauthorized = 401;
inline constexpr int kHttpNotFound = 404;
inline constexpr int kHttpServiceUnavailable = 503;

/// Names and values in the order they are sent: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// The first value of that name, in any letter case; empty when there is none.
std::string FieldValue(const HttpFields& fields, std::string_view name);

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    /// Unscaled seconds for the whole exchange; 0 waits for as long as the connection lasts.
    float timeoutSeconds = 0;

    static HttpRequest Get(std::string url, float timeoutSeconds = 0);
    static HttpRequest PostJson(std::string url, std::string json, float timeoutSeconds = 0);
    /// Escapes the fields, and sends them as "application/x-www-form-urlencoded".
    static HttpRequest PostForm(std::string url, const HttpFields& fields, float timeoutSeconds = 0);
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
