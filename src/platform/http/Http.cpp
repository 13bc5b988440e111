/*
 * Builds requests for the common cases and reads the results. The two public POST helpers encode
 * their content and share one private builder, so that the content type always goes with the body.
 */
#include "platform/http/Http.h"

#include <algorithm>
#include <cctype>

#include "platform/http/Url.h"

namespace platform {
namespace {

HttpRequest Post(std::string url, std::string contentType, std::string body, float timeoutSeconds) {
    return {
        .method = HttpRequest::Method::Post,
        .url = std::move(url),
        .headers = {{"Content-Type", std::move(contentType)}},
        .body = std::move(body),
        .timeoutSeconds = timeoutSeconds,
    };
}

}  // namespace

std::string FieldValue(const HttpFields& fields, std::string_view name) {
    // Taking unsigned char matters: std::tolower is undefined for the negative values that a plain
    // char can hold.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [fieldName, value] : fields) {
        // Lengths must match too, so "content-type" finds "Content-Type" but not "Content". Later
        // fields of the same name are ignored.
        if (std::ranges::equal(fieldName, name, {}, lower, lower)) return value;
    }
    return {};
}

HttpRequest HttpRequest::Get(std::string url, float timeoutSeconds) {
    return {.url = std::move(url), .timeoutSeconds = timeoutSeconds};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json, float timeoutSeconds) {
    return Post(std::move(url), "application/json", std::move(json), timeoutSeconds);
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields, float timeoutSeconds) {
    return Post(std::move(url), "application/x-www-form-urlencoded", EncodeForm(fields), timeoutSeconds);
}

std::string HttpResponse::ErrorText() const {
    if (Succeeded()) return {};
    // A network error takes precedence over the status. A 503 without one gives "HTTP status 503".
    return networkError.empty() ? "HTTP status " + std::to_string(status) : networkError;
}

}  // namespace platform
