/*
 * Escapes and splits text for web addresses and forms, and judges whether an address may be used.
 * EncodeForm and DecodeForm build on the escaping helpers and SplitAt. Url::Parse lets libcurl
 * take an address apart, and IsSecure and IsLoopback then work on the stored parts alone, without
 * a name lookup.
 */
#include "platform/http/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <ranges>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {
namespace {

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i] == '+' ? ' ' : text[i];
        // A percent sign needs two more characters, so the one that ends "50%" stays as it is.
        // "%41" becomes "A", and the index skips both digits.
        if (byte == '%' && i + 2 < text.size()) {
            const char* digits = text.data() + i + 1;
            if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) i += 2;
        }
        plain += static_cast<char>(byte);
    }
    return plain;
}

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    // libcurl allocates the text. The temporary pointer frees it with curl_free, but only after
    // the returned string has copied it.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kUnreservedMarks = "-._~";
    std::string escaped;
    for (const char c : text) {
        // Without the cast, a byte above 127 could be negative. The two bytes of a UTF-8 "é"
        // become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || kUnreservedMarks.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

// Only the first mark counts: "a=b=c" gives "a" and "b=c". Both views point into the caller's text
// and must not outlive it.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char mark) {
    const std::size_t position = text.find(mark);
    if (position == std::string_view::npos) return {text, {}};
    return {text.substr(0, position), text.substr(position + 1)};
}

std::string EncodeForm(const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // After one field the form holds at least "=", so this test fails for the first field
        // alone, even if that field is blank.
        if (!form.empty()) form += '&';
        form += EscapeUrl(name) + '=' + EscapeUrl(value);
    }
    return form;
}

HttpFields DecodeForm(std::string_view form) {
    HttpFields fields;
    // Splitting comes before unescaping, so an escaped "&" or "=" stays inside its value.
    // "a=1&&b=2" yields three fields, the middle one with an empty name and value.
    for (const auto piece : std::views::split(form, '&')) {
        const auto [name, value] = SplitAt({piece.begin(), piece.end()}, '=');
        fields.emplace_back(Unescape(name), Unescape(value));
    }
    return fields;
}

std::optional<Url> Url::Parse(const std::string& text) {
    // The parser is libcurl's own, so that the host which is checked is the host which is contacted.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // With no flags given, libcurl guesses no scheme, so "example.com/a" is refused.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;

    Url url{
        .scheme = PartOf(parsed.get(), CURLUPART_SCHEME),
        .host = PartOf(parsed.get(), CURLUPART_HOST),
        .path = PartOf(parsed.get(), CURLUPART_PATH),
        .query = PartOf(parsed.get(), CURLUPART_QUERY),
    };
    std::ranges::transform(url.host, url.host.begin(), [](unsigned char c) { return std::tolower(c); });
    return url;
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

bool Url::IsSecure() const {
    return scheme == "https" || (scheme == "http" && IsLoopback());
}

}  // namespace platform
